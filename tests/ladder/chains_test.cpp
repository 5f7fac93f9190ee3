// SPDX-License-Identifier: GPL-3.0-or-later
// X-Chains, XY-Chains and alternating inference chains: small boards where each finds
// its chain (the shortest one), boards where the chain is one link short, and the
// chain as the step draws it.
#include "opened_board.h"

namespace gw::ladder_test {
namespace {

using Opened = std::vector<std::pair<std::string, std::string>>;

// 1s: rows 5 and 6 and column 9 hold two each, r4c3 sees r5c1 and r6c2 in box 4.
const Opened kTurbot = {{"r5c1", "1"}, {"r6c9", "1"}, {"r4c3", "1"}};
// Four cells of two candidates, (5 6) r1c1, (5 7) r1c5, (2 7) r6c5, (2 6) r6c9, each
// seeing the next; r6c1 sees both ends and has a 6.
const Opened kXYChain = {{"r1c1", "6"}, {"r1c5", "5"}, {"r6c5", "7"}, {"r6c9", "2"}, {"r6c1", "68"}};
// An XY-Wing's shape: (4 5) r5c1, (5 8) r5c5, (4 8) r6c6; r6c3 sees both ends.
const Opened kWing = {{"r5c5", "8"}, {"r5c1", "5"}, {"r6c6", "8"}, {"r6c3", "4"}};

// A board in the candidate string of the marks formats, from a top95 puzzle some steps
// along its path.
constexpr const char* kTop95Board =
    ".....6......4..789.2.......1..4..789....5.......4..7.91.3....891.....7.9..3.....91.....789....5.7891...5.7891....."
    "7891....6..9..3......1....6.89...4......2.......1.3...789...4..7891.34..7891..4..7891..4.6..9.2.......1....6.891..."
    "567.9....56..9...4.......3..........567.91...5.7.9.2..............8.1....6..91...56..9....56..9......7891.........."
    "..56789..345.7.9..34....9...4567.9.2.........3.56..9...4...8..2.....89.2..56.89....56.891.345...91.34....9...456..9"
    "......7..1.3.56..9...4...8.....5.......4.6.891.34.6.89.2.............7..1..4....9..34.6..9.....6..9..3..6..9.2....7"
    ".9.2.4.67.9...4.67.9..345...9..34....9...45...9...456..9.......8.1........1.3.....9...4....91.34....9.....6......."
    "...8.1..45...9..345...9.2.............7..";
// Another, further along a path, where a group of 4s in box 7 closes the chain.
constexpr const char* kGroupedBoard =
    ".....6...1.....7.91..4..789..3......1.....789.2...........5.......4..7.9.......89...4...89....5......34..789...4..7"
    "89.....6789...4.6789..34...891.........2.......1..4...89.2.......1.34..789....5....1.....7891..4...89..34...89..34."
    "67.9..3..6.89......7.....4......2............6...1.3....89....5....1.3....89..3.....9..3....891......891....6..91.."
    "..6.89.2....7.9123...7.91.3...7.91.3..6..9....5.......4.......3......1....6..9....5.......4...891......891..4...891"
    "....6.89.2.............7...2..............8....4.67.91............5......3..67.9..34....9..34.6..9..3..6..91...5..."
    "91.3..67.91....67.9......789...4.......3..6789.2.........3..6.891...5....1..45...91.3..6..91..4.6..9.2.....89.23..6"
    ".89..3..6.89......7....34.6.891...5....";

// A third, where a loop closes through r1c1, r6c1, r5c3 and r3c3.
constexpr const char* kLoopBoard =
    "....5.7...2.4............8...3..............9.2.4.....1.............67......567..1.3...7.9.....6...1.3...7.9....5.."
    "..1..4..78.1..4...8....4..789.2.........3...78.1.3.5.7.912.4....9123.5.7.9.2.4...8.12....78......6......45.789..34."
    ".7.9..3.5.78......6.89..3.......2...6..91.........2.4.6.8.......7.....4.6.8.....5.....2...6.8.1...56.8.12.....8.12."
    ".567...2.4.6.8...3.......2.45..8....4.678.1..4.67..........91...5678.12.....8....4......2...6.89.2..56.8..2..5..89."
    ".3......1....67..12...678.1.34.6.89....5....1.3..6..9...4.6.891..4.6.8.1..4...89.2.......1.3..67.91.3..67..1..4.6.."
    "9......7..1....6..9.2.4.6..912.456.....3..........56..9.......8.1...56....2.......1......891.3..6..9......7..1...56"
    ".8.1...5..89....56...1.3..6..9...4.....";

struct Case {
    const char* name;
    Finder finder;
    Grid grid;
    std::vector<std::string> removals;
    std::vector<std::string> placements;
    const char* chain;  // the chain as the words name it
    double score;
};

// The chain drawn as it reads: links alternate strong and weak from a strong one, each
// from where the last ended, between the step's off and on candidates, and each within
// one digit or one cell.
void expectDrawnChain(const Step& step) {
    ASSERT_FALSE(step.links.empty());
    // A continuous loop closes with a weak link back to where it started.
    const bool loop = step.links.size() % 2 == 0;
    if (loop) {
        EXPECT_FALSE(step.links.back().strong);
        EXPECT_EQ(step.links.back().to, step.links.front().from);
    }
    const auto in = [](const std::vector<int>& v, int c) { return std::count(v.begin(), v.end(), c) > 0; };
    for (std::size_t i = 0; i < step.links.size(); ++i) {
        const Link& link = step.links[i];
        EXPECT_TRUE(digitOf(link.from) == digitOf(link.to) || cellOf(link.from) == cellOf(link.to)) << i;
        if (i > 0) {
            EXPECT_EQ(link.from, step.links[i - 1].to) << i;
        }
        if (loop && i + 1 == step.links.size()) break;
        EXPECT_EQ(link.strong, i % 2 == 0) << i;
        EXPECT_TRUE(in(i % 2 == 0 ? step.otherMarks : step.marks, link.from)) << i;
        EXPECT_TRUE(in(i % 2 == 0 ? step.marks : step.otherMarks, link.to)) << i;
    }
}

TEST(Chains, FindTheirChain) {
    const Case cases[] = {
        // Rows 5 and 6 and box 4 close a loop of four links; box 4's weak link takes r4c3.
        {"x-chain, a loop", findXChain, openedBoard(kTurbot), {"r4c3-1"}, {},
         "(1)r5c1=(1)r5c9-(1)r6c9=(1)r6c2-(1)r5c1 (4 links), a continuous loop", 6.0},
        {"x-chain, five links", findXChain, gridOf(kTop95Board), {"r3c3-7"}, {},
         "(7)r3c8=(7)r1c8-(7)r1c6=(7)r5c6-(7)r4c4=(7)r4c3", 6.0},
        // r4c6 false would put the 1 of row 4 in r4c4, which takes it from r5c6, the
        // only other 1 of column 6.
        {"x-chain back to its start", findXChain, openedBoard({{"r5c1", "1"}, {"r5c6", "1"}, {"r4c4", "1"}, {"r2c2", "1"}}),
         {}, {"r4c6=1"}, "(1)r4c6=(1)r4c4-(1)r5c6=(1)r4c6", 6.0},
        {"xy-chain, four cells", findXYChain, openedBoard(kXYChain), {"r6c1-6"}, {},
         "(6)r1c1=(5)r1c1-(5)r1c5=(7)r1c5-(7)r6c5=(2)r6c5-(2)r6c9=(6)r6c9", 6.3},
        {"xy-chain, three cells", findXYChain, openedBoard(kWing), {"r6c3-4"}, {},
         "(4)r5c1=(5)r5c1-(5)r5c5=(8)r5c5-(8)r6c6=(4)r6c6", 6.2},
        // Box 4's 4s, then cells of two candidates; the ends share a digit.
        {"aic, pairs and cells", findAIC,
         openedBoard({{"r5c5", "38"}, {"r5c6", "8"}, {"r5c1", "5"}, {"r6c6", "8"}, {"r6c3", "4"}}), {"r5c5-8"}, {},
         "(5)r5c5=(5)r5c1-(4)r5c1=(4)r6c3-(4)r6c6=(8)r6c6", 6.5},
        // Ends of different digits that see each other: r2c4 holds the 1 or r7c4 the 5,
        // so r2c4 cannot hold a 5.
        {"aic, ends of two digits", findAIC, openedBoard({{"r3c1", "5"}, {"r2c2", "19"}, {"r2c4", "5"}, {"r7c1", "58"}}),
         {"r2c4-5"}, {}, "(1)r2c4=(1)r2c2-(1)r3c1=(5)r3c1-(5)r7c1=(5)r7c4", 6.5},
        // The 4s of box 4 lie in r5c1 or in row 6 (r6c2, r6c3) together.
        {"aic, a group in a row", findAIC, openedBoard({{"r5c5", "8"}, {"r5c1", "5"}, {"r6c6", "8"}, {"r6c3", "4"}, {"r6c2", "4"}}),
         {"r5c1-5"}, {}, "(4)r5c1=(4)r6c23-(4)r6c6=(8)r6c6-(8)r5c5=(5)r5c5", 6.6},
        // Each weak link of the loop holds exactly one true node: column 1 loses its
        // other 7s, box 1 its other 5s, and r5c3 its other digits.
        {"aic, a loop", findAIC, gridOf(kLoopBoard), {"r2c1-7", "r3c1-5", "r3c1-7", "r5c3-1", "r5c3-2", "r5c3-6"}, {},
         "(5)r1c1=(7)r1c1-(7)r6c1=(7)r5c3-(5)r5c3=(5)r3c3-(5)r1c1 (6 links), a continuous loop", 6.6},
        {"aic, a group in a column", findAIC, gridOf(kGroupedBoard), {"r7c3-4"}, {},
         "(4)r1c3=(4)r1c8-(4)r9c8=(4)r9c13", 6.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Step> step = find(c.finder, c.grid);
        ASSERT_TRUE(step);
        EXPECT_EQ(removalNames(*step), c.removals);
        EXPECT_EQ(placementNames(*step), c.placements);
        EXPECT_NE(step->words.english().find(c.chain), std::string::npos) << step->words.english();
        EXPECT_DOUBLE_EQ(step->score, c.score);
        expectDrawnChain(*step);
        expectSound(c.grid, *step);
    }
}

TEST(Chains, ShortestChainFirst) {
    // The four-cell XY-Chain from r1c1 comes first in reading order, the three-cell one
    // of the wing's shape is shorter: it is the step.
    Opened both = kXYChain;
    both.insert(both.end(), kWing.begin(), kWing.end());
    const Grid grid = openedBoard(both);
    const std::optional<Step> step = find(findXYChain, grid);
    ASSERT_TRUE(step);
    EXPECT_EQ(removalNames(*step), std::vector<std::string>{"r6c3-4"});
    EXPECT_EQ(step->links.size(), 5u);
    // The AIC finds a shorter chain than the XY-Chain for the same removal.
    const std::optional<Step> aic = find(findAIC, openedBoard(kXYChain));
    ASSERT_TRUE(aic);
    EXPECT_EQ(removalNames(*aic), std::vector<std::string>{"r6c1-6"});
    EXPECT_EQ(aic->links.size(), 5u);
}

TEST(Chains, LongerChainsScoreMoreUpToTheCap) {
    // Seven links: 0.1 over the rung; the words count them.
    const std::optional<Step> step = find(findXYChain, openedBoard(kXYChain));
    ASSERT_TRUE(step);
    EXPECT_DOUBLE_EQ(step->score, 6.3);
    EXPECT_NE(step->words.english().find("(7 links)"), std::string::npos);
}

TEST(Chains, QuietWhereALinkIsMissing) {
    struct Quiet {
        const char* name;
        Finder finder;
        Opened opened;
    };
    const Quiet cases[] = {
        // A third 1 in row 5 breaks the pair r5c1, r5c9.
        {"x-chain", findXChain, {{"r5c1", "1"}, {"r6c9", "1"}, {"r4c3", "1"}, {"r5c5", "1"}}},
        {"x-chain, nothing to remove", findXChain, {{"r5c1", "1"}, {"r6c9", "1"}}},
        // r6c5 with three candidates breaks the chain of pairs.
        {"xy-chain", findXYChain, {{"r1c1", "6"}, {"r1c5", "5"}, {"r6c5", "78"}, {"r6c9", "2"}, {"r6c1", "68"}}},
        // The wing's shape with no 4 seeing both ends.
        {"xy-chain, nothing to remove", findXYChain, {{"r5c5", "8"}, {"r5c1", "5"}, {"r6c6", "8"}}},
        {"aic, nothing to remove", findAIC, {{"r5c5", "8"}, {"r5c1", "5"}, {"r6c6", "8"}}},
        {"aic", findAIC, {{"r5c1", "1"}, {"r6c9", "1"}, {"r4c3", "1"}, {"r5c5", "1"}}},
    };
    for (const Quiet& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Step> step = find(c.finder, openedBoard(c.opened));
        EXPECT_FALSE(step) << step->words.english();
    }
}

TEST(Chains, CancelledSearchAnswersFalse) {
    // Boards where each finder has a step, asked with the search already cancelled.
    const std::atomic<bool> cancel{true};
    Context context;
    context.cancel = &cancel;
    const Grid turbot = openedBoard(kTurbot), wing = openedBoard(kWing);
    const std::pair<Finder, const Grid*> cases[] = {
        {findSimpleColours, &turbot}, {findXChain, &turbot},  {findXYChain, &wing},
        {findAIC, &wing},             {findAlsXZ, &wing},     {findAlsXYWing, &wing},
    };
    for (const auto& [finder, grid] : cases) {
        Step step;
        EXPECT_TRUE(find(finder, *grid));
        EXPECT_FALSE(finder(*grid, context, step));
    }
}

}  // namespace
}  // namespace gw::ladder_test
