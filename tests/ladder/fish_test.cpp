// SPDX-License-Identifier: GPL-3.0-or-later
// Fish on small boards: basic fish of each size by rows and by columns, finned and
// sashimi fish, and boards where the pattern nearly holds.
#include "opened_board.h"

namespace gw::ladder_test {
namespace {

// Digit 1 in the solved board: r1c1, r2c7, r3c4, r4c9, r5c6, r6c3, r7c8, r8c5, r9c2.

TEST(Fish, BasicFishOfEachSize) {
    const Expected cases[] = {
        {"x-wing by rows", openedBoard({{"r1c7", "1"}, {"r2c1", "1"}, {"r6c1", "1"}}), "x-wing", {"r6c1-1"}},
        // The same shape turned: columns 1 and 4 hold 1 only in rows 1 and 3.
        {"x-wing by columns", openedBoard({{"r3c1", "1"}, {"r1c4", "1"}, {"r1c8", "1"}}), "x-wing", {"r1c8-1"}},
        {"swordfish", openedBoard({{"r1c7", "1"}, {"r2c4", "1"}, {"r3c1", "1"}, {"r6c1", "1"}}), "swordfish", {"r6c1-1"}},
        {"jellyfish", openedBoard({{"r1c7", "1"}, {"r2c4", "1"}, {"r3c3", "1"}, {"r6c1", "1"}, {"r5c4", "1"}}),
         "jellyfish", {"r5c4-1"}},
    };
    const Finder finders[] = {findXWing, findXWing, findSwordfish, findJellyfish};
    for (std::size_t i = 0; i < std::size(cases); ++i) expectFinds(finders[i], cases[i]);
}

TEST(Fish, Words) {
    const std::optional<Step> step = find(findXWing, openedBoard({{"r1c7", "1"}, {"r2c1", "1"}, {"r6c1", "1"}}));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->words.english(), "X-Wing: 1 in rows 1 and 2 lies only in columns 1 and 7: removes 1 from r6c1");
    EXPECT_EQ(step->units, (std::vector<int>{0, 1, 9, 15}));
    EXPECT_EQ(step->marks.size(), 4u);
}

TEST(Fish, QuietWhereThePatternNearlyHolds) {
    // The x-wing with nothing to remove; a third cell in a base row; a swordfish base row
    // reaching a fourth column.
    expectQuiet(findXWing, "nothing to remove", openedBoard({{"r1c7", "1"}, {"r2c1", "1"}}));
    expectQuiet(findXWing, "third cell", openedBoard({{"r1c7", "1"}, {"r2c1", "1"}, {"r6c1", "1"}, {"r1c4", "1"}}));
    expectQuiet(findSwordfish, "fourth column",
                openedBoard({{"r1c7", "1"}, {"r2c4", "1"}, {"r3c1", "1"}, {"r6c1", "1"}, {"r1c5", "1"}}));
}

TEST(FinnedFish, FinnedAndSashimi) {
    const Expected cases[] = {
        // Rows 1 and 2 hold 1 in columns 1 and 7, and r1c8 besides: r3c7 sees the fin.
        {"finned x-wing", openedBoard({{"r1c7", "1"}, {"r2c1", "1"}, {"r1c8", "1"}, {"r3c7", "1"}}), "finned-fish",
         {"r3c7-1"}, {}, 4.8},
        // Row 1 holds 1 in r1c1 and the fin r1c8 only.
        {"sashimi x-wing", openedBoard({{"r2c1", "1"}, {"r1c8", "1"}, {"r3c7", "1"}}), "finned-fish", {"r3c7-1"}, {}, 4.9},
    };
    for (const Expected& e : cases) expectFinds(findFinnedFish, e);
    const std::optional<Step> step = find(findFinnedFish, cases[0].grid);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->otherMarks, (std::vector<int>{candidate(cellNamed("r1c8"), 1)}));
    EXPECT_EQ(step->words.english(),
              "finned X-Wing: 1 in rows 1 and 2 lies only in columns 1 and 7 but for the fins r1c8: removes 1 from r3c7");
}

TEST(FinnedFish, QuietWithoutFinsOrOutsideTheFinsBox) {
    // A plain x-wing is not finned; a cell of a cover column outside the fin's box keeps
    // the digit.
    expectQuiet(findFinnedFish, "no fin", openedBoard({{"r1c7", "1"}, {"r2c1", "1"}, {"r6c1", "1"}}));
    expectQuiet(findFinnedFish, "outside the box", openedBoard({{"r1c7", "1"}, {"r2c1", "1"}, {"r1c8", "1"}, {"r6c7", "1"}}));
}

}  // namespace
}  // namespace gw::ladder_test
