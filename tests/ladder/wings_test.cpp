// SPDX-License-Identifier: GPL-3.0-or-later
// Wings on small boards: XY-Wing, XYZ-Wing, W-Wing and remote pairs, and boards where the
// pattern nearly holds.
#include "shifted_board.h"

namespace gw::ladder_test {
namespace {
using namespace shifted;

// The solved board's rows: 123456789 456789123 789123456 234567891 567891234 891234567
// 345678912 678912345 912345678.

Grid xyWingBoard(const char* secondPincer) {
    // Pivot r1c1 (1, 2), pincers r1c5 (1, 5) and r5c1 (2, 5); r5c5 sees both pincers.
    return openedBoard({{"r1c1", "2"}, {"r1c5", "1"}, {"r5c1", secondPincer}, {"r5c5", "5"}});
}

Grid xyzWingBoard(const char* target) {
    // Pivot r1c1 (1, 2, 5), pincers r1c2 (2, 5) and r2c2 (1, 5); the target may take 5.
    return openedBoard({{"r1c1", "25"}, {"r1c2", "5"}, {"r2c2", "1"}, {target, "5"}});
}

Grid wWingBoard(bool thirdInRow2) {
    // r4c1 and r5c7 hold 1 and 2; row 2 holds 1 only in r2c1 and r2c7, which see them.
    if (thirdInRow2) return openedBoard({{"r5c7", "1"}, {"r4c1", "1"}, {"r2c1", "1"}, {"r4c7", "2"}, {"r2c4", "1"}});
    return openedBoard({{"r5c7", "1"}, {"r4c1", "1"}, {"r2c1", "1"}, {"r4c7", "2"}});
}

Grid remotePairBoard(const char* lastExtra) {
    // r1c1, r4c1, r6c3, r6c4 hold 1 and 2, each seeing the next; r1c4 sees both ends.
    return openedBoard({{"r1c1", "2"}, {"r4c1", "1"}, {"r6c3", "2"}, {"r6c4", lastExtra}, {"r1c4", "2"}});
}

TEST(Wings, Patterns) {
    expectFinds(findXYWing, {"xy-wing", xyWingBoard("2"), "xy-wing", {"r5c5-5"}});
    expectFinds(findXYZWing, {"xyz-wing", xyzWingBoard("r3c3"), "xyz-wing", {"r3c3-5"}});
    expectFinds(findWWing, {"w-wing", wWingBoard(false), "w-wing", {"r4c7-2"}});
    expectFinds(findRemotePair, {"remote pair", remotePairBoard("1"), "remote-pair", {"r1c4-2"}});
}

TEST(Wings, Words) {
    const struct {
        Finder finder;
        Grid grid;
        const char* words;
    } cases[] = {
        {findXYWing, xyWingBoard("2"), "XY-Wing: pivot r1c1 (1, 2) with pincers r1c5 (1, 5) and r5c1 (2, 5): removes 5 from r5c5"},
        {findXYZWing, xyzWingBoard("r3c3"),
         "XYZ-Wing: pivot r1c1 (1, 2, 5) with pincers r1c2 (2, 5) and r2c2 (1, 5): removes 5 from r3c3"},
        {findWWing, wWingBoard(false),
         "W-Wing: r4c1 and r5c7 hold 1 and 2, joined by 1 on r2c1, r2c7 in row 2: removes 2 from r4c7"},
        {findRemotePair, remotePairBoard("1"), "remote pair: 1 and 2 alternate along r1c1, r4c1, r6c3, r6c4: removes 2 from r1c4"},
    };
    for (const auto& c : cases) {
        const std::optional<Step> step = find(c.finder, c.grid);
        ASSERT_TRUE(step) << c.words;
        EXPECT_EQ(step->words.english(), c.words);
    }
}

TEST(Wings, RemotePairLinksAlternate) {
    const std::optional<Step> step = find(findRemotePair, remotePairBoard("1"));
    ASSERT_TRUE(step);
    // Four cells: a strong link in each, a weak one between each two.
    ASSERT_EQ(step->links.size(), 7u);
    for (std::size_t i = 0; i < step->links.size(); ++i) EXPECT_EQ(step->links[i].strong, i % 2 == 0) << i;
    EXPECT_EQ(cellOf(step->links.back().to), cellNamed("r6c4"));
}

TEST(Wings, QuietWhereThePatternNearlyHolds) {
    // A pincer of three candidates; a cell seeing both pincers but not the XYZ pivot; a
    // third 1 in row 2 breaking the W-Wing's link; a chain of three, its ends alike.
    expectQuiet(findXYWing, "pincer of three", xyWingBoard("23"));
    expectQuiet(findXYZWing, "not seeing the pivot", xyzWingBoard("r6c2"));
    expectQuiet(findWWing, "no strong link", wWingBoard(true));
    expectQuiet(findRemotePair, "chain of three", remotePairBoard("13"));
}

TEST(Wings, RemotePairOnABoardFromAPath) {
    expectFinds(findRemotePair,
                {"remote pair",
                 gridOf("...4............8.......7....3......12.......12...........56...........9....56.......5...9..3.5...9..3.....9.....6......4...8....4...8..2.............7..1........1.........2............6.......5.7..........9....5.7....3.........4...8....4...8."
            "......7....34....9....5...........89..34...8....4...891.............6....2............6..91.34.6..9..34....9.2.......1.34.6...1..45.7.9.......8...34.......345.7.9.2.....8.1.34.6..9.2.....8.....5.7..1.34.6...1..45.7.9....5.7....34.......345.7.9"
            ".2..5..8....45....1...........4...8.......7.......6...........9.23....8...3....8...3...........67.........891......8912.....8.12.....89...4.........5.........67...2...6.89...4.67.9.2.4...891..4...89....5......3...........67..12.....8......678."),
                 "remote-pair", {"r6c6-5", "r6c6-7"}});
}

}  // namespace
}  // namespace gw::ladder_test
