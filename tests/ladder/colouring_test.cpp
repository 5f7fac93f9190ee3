// SPDX-License-Identifier: GPL-3.0-or-later
// Simple colours on small boards: a wrap and a trap on the digit 1, and boards where the
// cluster's two colours prove nothing.
#include "opened_board.h"

namespace gw::ladder_test {
namespace {

// The 1s of r5c1, r6c9 and r4c2 are false; the cascade opens the true 1s of their units
// (r3c1, r4c6, r5c9, r6c2), so every unit with a 1 holds it twice: one cluster.
const std::vector<std::pair<std::string, std::string>> kWrap = {{"r5c1", "1"}, {"r6c9", "1"}, {"r4c2", "1"}};
// The same cluster without r4c2, and r4c3 outside it seeing r5c1 and r6c2 in box 4.
const std::vector<std::pair<std::string, std::string>> kTrap = {{"r5c1", "1"}, {"r6c9", "1"}, {"r4c3", "1"}};

TEST(SimpleColours, WrapAndTrap) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> opened;
        std::vector<std::string> removals;
    };
    const Case cases[] = {
        // r4c2 and r5c1 share a colour and box 4: their whole colour goes.
        {"wrap", kWrap, {"r4c2-1", "r5c1-1", "r6c9-1"}},
        {"trap", kTrap, {"r4c3-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid grid = openedBoard(c.opened);
        const std::optional<Step> step = find(findSimpleColours, grid);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->technique, "simple-colours");
        EXPECT_EQ(removalNames(*step), c.removals);
        EXPECT_TRUE(step->place.empty());
        expectSound(grid, *step);
        // Every link joins the two colours, and each colour holds only 1s.
        for (const Link& link : step->links) {
            EXPECT_TRUE(link.strong);
            const bool fromMarks = std::count(step->marks.begin(), step->marks.end(), link.from) > 0;
            const bool toMarks = std::count(step->marks.begin(), step->marks.end(), link.to) > 0;
            EXPECT_NE(fromMarks, toMarks) << removalName(link.from) << " " << removalName(link.to);
        }
        for (const int m : step->marks) EXPECT_EQ(digitOf(m), 1);
        for (const int m : step->otherMarks) EXPECT_EQ(digitOf(m), 1);
    }
}

TEST(SimpleColours, WrapRemovesTheColourShownFirst) {
    const std::optional<Step> step = find(findSimpleColours, openedBoard(kWrap));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->marks, step->remove);
    EXPECT_EQ(step->otherMarks.size(), 4u);  // r3c1, r4c6, r5c9, r6c2
    EXPECT_EQ(step->links.size(), 6u);
}

TEST(SimpleColours, QuietWhereTheColoursProveNothing) {
    const std::vector<std::vector<std::pair<std::string, std::string>>> boards = {
        // The wrap's cluster without r4c2: no colour sees itself, no cell sees both.
        {{"r5c1", "1"}, {"r6c9", "1"}},
        // The trap with a third 1 in row 5: r5c1 and r5c9 are no longer a pair, and
        // what is left of the cluster does not reach r4c3 with both colours.
        {{"r5c1", "1"}, {"r6c9", "1"}, {"r4c3", "1"}, {"r5c5", "1"}},
    };
    for (const auto& opened : boards) EXPECT_FALSE(find(findSimpleColours, openedBoard(opened)));
}

}  // namespace
}  // namespace gw::ladder_test
