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

// A top95 puzzle some steps along its path, in the marks formats' candidate string: r4c3
// (3 5) and box 5's r4c4, r4c6, r5c5 (3 4 5 6) see each other's 3s and 5s.
constexpr const char* kDoublyLinked =
    "....5......3......1.....78.1....6.8..2.......1..4.67..........91..4.678.1..4.6.8......678..2..........4.....1....6."
    "89..3......1....67.9.....67......5....1....6.8......678.1....6.8.........91...56.8....4.678.1..4567...23......1..4."
    "678..23........34.6..9...456..9..3.5......3.56...1..........3456..........8..2.............7...234.6.8.1..456.8.1.3"
    ".5..8.......7.....4.6....23456.....3.56...........9..3456....234.67.....4567....3.5.7...23.56...........9.......8.1"
    "...........4.6.....3456......4....9...4....9..3.5.78.123...........678.123.......2..567..1....678.12..56.8...3...78"
    ".....5.78......6......4...........78.123.......2..5.7..1.....78.........91..............78..2............6.89....5."
    "........67.9...4.......3...........6.8.";

TEST(AlmostLockedSets, FindTheirSets) {
    struct Case {
        const char* name;
        Finder finder;
        Grid grid;
        std::vector<std::string> removals;
        const char* words;
    };
    const Case cases[] = {
        // r5c1 takes 4 or 5; if 5, box 5's r5c5, r6c6 lock 4 and 8: a 4 sits in r5c1 or r6c6.
        {"xz, a cell and two", findAlsXZ, openedBoard(kWing), {"r6c3-4"},
         "ALS-XZ: r5c1 (4 and 5) and r5c5, r6c6 (4, 5 and 8), restricted common digit 5, common digit 4"},
        {"xz, a cell and three", findAlsXZ, openedBoard(kWide), {"r6c3-4"},
         "ALS-XZ: r5c1 (4 and 5) and r5c4, r5c5, r6c6 (3, 4, 5 and 8), restricted common digit 5, common digit 4"},
        // Two cells of 3 and 7 in row 1, linked by both: each digit lies in one of
        // them, so row 1 loses both elsewhere.
        {"xz, doubly linked", findAlsXZ, openedBoard({{"r1c2", "7"}, {"r1c5", "3"}, {"r1c8", "3"}, {"r1c1", "7"}}),
         {"r1c1-7", "r1c8-3"}, "ALS-XZ, doubly linked: r1c2 (3 and 7) and r1c5 (3 and 7), restricted common digits 3 and 7"},
                // Box 5's other 4s and 6s go with the set's own; the 3s and 5s of row 4 go too.
        {"xz, doubly linked, bigger sets", findAlsXZ, gridOf(kDoublyLinked),
         {"r4c1-3", "r4c2-5", "r5c6-4", "r5c6-6", "r6c4-6"},
         "ALS-XZ, doubly linked: r4c3 (3 and 5) and r4c4, r4c6, r5c5 (3, 4, 5 and 6), restricted common digits 3 and 5"},
        {"xy-wing, cells", findAlsXYWing, openedBoard(kWing), {"r6c6-8"},
         "ALS-XY-Wing: r5c5 (5 and 8) and r6c3, r6c7 (3, 4 and 8) joined by r5c1 (4 and 5)"},
        {"xy-wing, bigger sets", findAlsXYWing, openedBoard(kWide), {"r6c6-8"},
         "ALS-XY-Wing: r5c4, r5c5 (3, 5 and 8) and r6c3, r6c7 (3, 4 and 8) joined by r5c1 (4 and 5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid& grid = c.grid;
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
