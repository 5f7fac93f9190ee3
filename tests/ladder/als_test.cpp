// SPDX-License-Identifier: GPL-3.0-or-later
// ALS-XZ and ALS-XY-Wing on small boards: sets of one to three cells, and a pair of
// sets whose common digit no outside cell sees.
#include "opened_board.h"

namespace gw::ladder_test {
namespace {

using Opened = std::vector<std::pair<std::string, std::string>>;

// (4 5) r5c1, (5 8) r5c5, (4 8) r6c6, and a 4 in r6c3.
const Opened kWing = {{"r5c5", "8"}, {"r5c1", "5"}, {"r6c6", "8"}, {"r6c3", "4"}};
// As the wing, with r5c5 (3 5 8) and r5c6 (3 8): box 5 holds bigger sets.
const Opened kWide = {{"r5c5", "38"}, {"r5c6", "8"}, {"r5c1", "5"}, {"r6c6", "8"}, {"r6c3", "4"}};

TEST(AlmostLockedSets, FindTheirSets) {
    struct Case {
        const char* name;
        Finder finder;
        Opened opened;
        std::vector<std::string> removals;
        const char* words;
    };
    const Case cases[] = {
        // r5c1 takes 4 or 5; if 5, box 5's r5c5, r6c6 lock 4 and 8: a 4 sits in r5c1 or r6c6.
        {"xz, a cell and two", findAlsXZ, kWing, {"r6c3-4"},
         "ALS-XZ: r5c1 (4 and 5) and r5c5, r6c6 (4, 5 and 8), restricted common 5, common 4"},
        {"xz, a cell and three", findAlsXZ, kWide, {"r6c3-4"},
         "ALS-XZ: r5c1 (4 and 5) and r5c4, r5c5, r6c6 (3, 4, 5 and 8), restricted common 5, common 4"},
        // Two cells of 3 and 7 in row 1, each the other's restricted common.
        {"xz, two cells", findAlsXZ, {{"r1c2", "7"}, {"r1c5", "3"}, {"r1c8", "3"}, {"r1c1", "7"}}, {"r1c1-7"},
         "ALS-XZ: r1c2 (3 and 7) and r1c5 (3 and 7), restricted common 3, common 7"},
        {"xy-wing, cells", findAlsXYWing, kWing, {"r6c6-8"},
         "ALS-XY-Wing: r5c5 (5 and 8) and r6c3, r6c7 (3, 4 and 8) joined by r5c1 (4 and 5)"},
        {"xy-wing, bigger sets", findAlsXYWing, kWide, {"r6c6-8"},
         "ALS-XY-Wing: r5c4, r5c5 (3, 5 and 8) and r6c3, r6c7 (3, 4 and 8) joined by r5c1 (4 and 5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid grid = openedBoard(c.opened);
        const std::optional<Step> step = find(c.finder, grid);
        ASSERT_TRUE(step);
        EXPECT_EQ(removalNames(*step), c.removals);
        EXPECT_TRUE(step->place.empty());
        EXPECT_NE(step->words.english().find(c.words), std::string::npos) << step->words.english();
        EXPECT_FALSE(step->cells.empty());
        expectSound(grid, *step);
    }
}

TEST(AlmostLockedSets, QuietWithoutARemoval) {
    // r5c1 and r5c5 both hold 4 and 5: linked both ways, and no cell outside sees them
    // with either digit.
    const Grid pair = openedBoard({{"r5c1", "5"}, {"r5c5", "4"}});
    EXPECT_FALSE(find(findAlsXZ, pair));
    EXPECT_FALSE(find(findAlsXYWing, pair));
    // The wing without r6c3's 4: nothing sees both 4s of the ends.
    EXPECT_FALSE(find(findAlsXYWing, openedBoard({{"r5c5", "8"}, {"r5c1", "5"}, {"r6c6", "8"}})));
}

}  // namespace
}  // namespace gw::ladder_test
