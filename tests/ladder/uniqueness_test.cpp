// SPDX-License-Identifier: GPL-3.0-or-later
// Unique rectangles of each type and BUG+1 on small boards, boards where the pattern
// nearly holds, and silence on a board not known to have one solution.
#include "shifted_board.h"

namespace gw::ladder_test {
namespace {
using namespace shifted;

// The rectangle r1c1, r1c4, r2c1, r2c4 (boxes 1 and 2) holds 1, 4 / 4, 7 in the solved
// board; each fixture gives its corners 1 and 4 and some of them more.
TEST(UniqueRectangle, EachType) {
    const Expected cases[] = {
        {"type 1", openedBoard({{"r1c1", "4"}, {"r1c4", "1"}, {"r2c1", "1"}, {"r2c4", "14"}}), "unique-rectangle",
         {"r2c4-1", "r2c4-4"}, {}, 4.5},
        // Both roofs hold 7 besides: one of them takes it, so r2c9 does not.
        {"type 2", openedBoard({{"r1c1", "4"}, {"r1c4", "1"}, {"r2c1", "17"}, {"r2c4", "14"}, {"r2c9", "7"}}),
         "unique-rectangle", {"r2c9-7"}, {}, 4.6},
        // Row 2 holds 4 only in the roofs: one of them is 4, so neither is 1.
        {"type 4", openedBoard({{"r1c1", "4"}, {"r1c4", "1"}, {"r2c1", "19"}, {"r2c4", "14"}}), "unique-rectangle",
         {"r2c1-1", "r2c4-1"}, {}, 4.6},
        // The roofs' 7 and 9 with r2c6 (7, 9) make a naked pair of row 2.
        {"type 3", openedBoard({{"r1c1", "4"}, {"r1c4", "1"}, {"r2c1", "19"}, {"r2c4", "14"}, {"r2c6", "7"}, {"r2c9", "49"}}),
         "unique-rectangle", {"r2c9-9"}, {}, 4.6},
        // r1c1 holds only 1 and 4; across from it r2c4, whose row and column hold 4 only in
        // the rectangle, cannot be 1.
        {"hidden", openedBoard({{"r1c1", "4"}, {"r1c4", "12"}, {"r2c1", "18"}, {"r2c4", "14"}}), "unique-rectangle",
         {"r2c4-1"}, {}, 4.7},
    };
    for (const Expected& e : cases) expectFinds(findUniqueRectangle, e);
}

TEST(UniqueRectangle, Words) {
    const std::optional<Step> step =
        find(findUniqueRectangle, openedBoard({{"r1c1", "4"}, {"r1c4", "1"}, {"r2c1", "1"}, {"r2c4", "14"}}));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->words.english(), "unique rectangle type 1: 1 and 4 in r1c1, r1c4, r2c1, r2c4: removes 1 and 4 from r2c4");
    EXPECT_EQ(step->otherMarks, (std::vector<int>{candidate(cellNamed("r2c4"), 7)}));
}

TEST(UniqueRectangle, QuietWhereThePatternNearlyHolds) {
    // Four boxes: r1c3, r1c4, r4c3, r4c4 hold 3 and 4, r4c4 5 besides; no swap is forced.
    expectQuiet(findUniqueRectangle, "four boxes", openedBoard({{"r1c3", "4"}, {"r1c4", "3"}, {"r4c3", "3"}, {"r4c4", "34"}}));
    // Two roofs with different extras and no unit where either digit of the pair is locked.
    expectQuiet(findUniqueRectangle, "type 2 apart",
                openedBoard({{"r1c1", "4"}, {"r1c4", "1"}, {"r2c1", "179"}, {"r2c4", "14"}, {"r2c9", "4"}}));
    // Without one solution known, nothing.
    const Grid typeOne = openedBoard({{"r1c1", "4"}, {"r1c4", "1"}, {"r2c1", "1"}, {"r2c4", "14"}});
    EXPECT_FALSE(find(findUniqueRectangle, typeOne, false));
}

// The solved board with only the named cells open, holding exactly the given candidates
// (no peers opened): the marks may keep a digit a placed peer holds, as a board whose
// marks were not cleared does.
Grid openedAs(std::initializer_list<std::pair<const char*, const char*>> cells) {
    Grid grid = openedBoard({});
    for (const auto& [name, digits] : cells) {
        const int k = cellNamed(name);
        grid.value[k] = 0;
        grid.cand[k] = 0;
        for (const char* p = digits; *p; ++p) grid.cand[k] |= bitOf(*p - '0');
    }
    return grid;
}

TEST(BugPlusOne, PlacesTheDigitThatBreaksTheEvenness) {
    // Every open cell holds two candidates but r2c4; without its 7 each unit would hold 1
    // and 4 twice, so r2c4 is 7.
    const Grid bug = openedAs({{"r1c1", "14"}, {"r1c4", "14"}, {"r2c1", "14"}, {"r2c4", "147"}});
    expectFinds(findBugPlusOne, {"bug+1", bug, "bug-plus-one", {}, {"r2c4=7"}, 5.6});
    EXPECT_EQ(find(findBugPlusOne, bug)->words.english(), "BUG+1: every open cell but r2c4 holds two candidates: r2c4 takes 7");
}

TEST(BugPlusOne, QuietOtherwise) {
    // Two cells of three; a cell of three whose every digit leaves some unit uneven; a
    // board not known to have one solution.
    expectQuiet(findBugPlusOne, "two cells of three",
                openedAs({{"r1c1", "14"}, {"r1c4", "149"}, {"r2c1", "14"}, {"r2c4", "147"}}));
    expectQuiet(findBugPlusOne, "uneven", openedAs({{"r1c1", "14"}, {"r1c4", "14"}, {"r2c1", "47"}, {"r2c4", "147"}}));
    EXPECT_FALSE(find(findBugPlusOne, openedAs({{"r1c1", "14"}, {"r1c4", "14"}, {"r2c1", "14"}, {"r2c4", "147"}}), false));
}

TEST(UniqueRectangle, TypeThreeWithATripleOnABoardFromAPath) {
    // r1c6, r6c6 and r8c6 with the roofs' extras make a naked quadruple of column 6.
    expectFinds(findUniqueRectangle,
                {"type 3 with a triple",
                 gridOf("1.........2..........4.6..9....5.7.9....567.9.....67.9..3.........456..........8...3.5..........7.......6..9...4......2..............8.....56..91.............6..9..3.5...........8....4.6..91.3........3.56..91.3..6..9...4567.9.2.456......4.67.9"
            ".2...............9..3.............8.1............5.......4.67.....4.6......4.67.....4.....1..............7...23........3..6....23..6..........8.........9....5...........8......6.......5..........7.9...4..7.9...4..7.91..........3.......2......."
            "........9....5...........8......6.....34.....1234........4...........7..1.34..........67....3......1............5.7.9.......8....4..7.9.2..........456......4.6..9.....67.....4......2.......1.3........3.5.7.91.3...7.9....56..9.......8.1.3..6..9"),
                 "unique-rectangle", {"r5c6-6", "r7c6-4"}, {}, 4.8});
}

}  // namespace
}  // namespace gw::ladder_test
