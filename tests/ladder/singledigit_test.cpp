// SPDX-License-Identifier: GPL-3.0-or-later
// Single-digit patterns on small boards: skyscraper, two-string kite, empty rectangle,
// and boards where the pattern nearly holds.
#include "shifted_board.h"

namespace gw::ladder_test {
namespace {
using namespace shifted;

// Digit 1 in the solved board: r1c1, r2c7, r3c4, r4c9, r5c6, r6c3, r7c8, r8c5, r9c2.

TEST(SingleDigit, Patterns) {
    // Rows 1 and 4 hold 1 twice each, both in column 9: r1c1 or r4c2 takes it.
    expectFinds(findSkyscraper, {"skyscraper", openedBoard({{"r1c9", "1"}, {"r4c2", "1"}, {"r2c2", "1"}}), "skyscraper",
                                 {"r2c2-1"}});
    // Row 2 (r2c2, r2c7) and column 3 (r3c3, r6c3) meet in box 1.
    expectFinds(findTwoStringKite, {"kite", openedBoard({{"r2c2", "1"}, {"r3c3", "1"}, {"r6c7", "1"}}),
                                    "two-string-kite", {"r6c7-1"}});
    // Box 1 holds 1 on the cross of row 1 and column 1; row 4 holds it in r4c1 and r4c9.
    expectFinds(findEmptyRectangle, {"empty rectangle", openedBoard({{"r1c3", "1"}, {"r3c1", "1"}, {"r1c9", "1"}, {"r4c1", "1"}}),
                                     "empty-rectangle", {"r1c9-1"}});
}

TEST(SingleDigit, Words) {
    const std::optional<Step> sky = find(findSkyscraper, openedBoard({{"r1c9", "1"}, {"r4c2", "1"}, {"r2c2", "1"}}));
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->words.english(),
              "skyscraper: 1 in row 1 and row 4 stands on column 9 with tops r1c1, r4c2: removes 1 from r2c2");
    // The chain: top, base, base, top; strong, weak, strong.
    ASSERT_EQ(sky->links.size(), 3u);
    EXPECT_TRUE(sky->links[0].strong);
    EXPECT_FALSE(sky->links[1].strong);
    EXPECT_EQ(sky->links[0].from, candidate(cellNamed("r1c1"), 1));
    const std::optional<Step> kite = find(findTwoStringKite, openedBoard({{"r2c2", "1"}, {"r3c3", "1"}, {"r6c7", "1"}}));
    ASSERT_TRUE(kite);
    EXPECT_EQ(kite->words.english(), "two-string kite: 1 in row 2 and column 3, joined in box 1: removes 1 from r6c7");
}

TEST(SingleDigit, QuietWhereThePatternNearlyHolds) {
    // A third 1 in row 4; a third in row 2; a 1 in box 1 off the cross (and one in box 4
    // off its cross, r4c1 and r6c3, which would make a rectangle of its own).
    expectQuiet(findSkyscraper, "third cell", openedBoard({{"r1c9", "1"}, {"r4c2", "1"}, {"r2c2", "1"}, {"r4c5", "1"}}));
    expectQuiet(findTwoStringKite, "third cell", openedBoard({{"r2c2", "1"}, {"r3c3", "1"}, {"r6c7", "1"}, {"r2c5", "1"}}));
    expectQuiet(findEmptyRectangle, "off the cross",
                openedBoard({{"r1c3", "1"}, {"r3c1", "1"}, {"r1c9", "1"}, {"r4c1", "1"}, {"r2c2", "1"}, {"r5c2", "1"}}));
}

}  // namespace
}  // namespace gw::ladder_test
