// SPDX-License-Identifier: GPL-3.0-or-later
// Think explained: a small board whose every step was worked out by hand, the words for
// each way a board can be inconsistent, and the explained run leaving the board that the
// plain one leaves.
#include "cli/cli.h"
#include "solver/explainer.h"
#include "formats/puzzle.h"
#include "support.h"

#include <sstream>

namespace gw {
namespace {

using formats_test::ScriptedPlatform;
using formats_test::buildPuzzle;

class Explain : public formats_test::InScratchFolder {
protected:
    std::string explain(Game& game) {
        std::ostringstream out;
        explainedThink(game, out);
        return out.str();
    }
    ScriptedPlatform platform;
};

// Every cell offers every digit except:
//   row 2 offers 5 only in r2c1                      -> a hidden single in pass 1;
//   r9c1 and r9c2 offer 1 and 2                      -> a naked pair in box 7 and row 9;
//   r1c1 {6,7}, r1c5 {3,7}, r5c1 {3,6}, r5c5 {3,4}   -> a loop of two-candidate cells.
// In the loop, r5c5 = 3 leaves r5c1 = 6 and r1c5 = 7, and then r1c1 has nothing left;
// every other trial settles the loop without a conflict. The loop has two fillings once
// r5c5 = 4, so Think stops there with two cells solved.
TEST_F(Explain, SmallBoardStepByStep) {
    Puzzle p;
    p.hasMarks = true;
    p.marks.fill(0x1FF);
    for (int c = 1; c < 9; ++c) p.marks[std::size_t(9 + c)] &= std::uint16_t(~(1 << 4));
    p.marks[72] = p.marks[73] = 0b11;
    p.marks[0] = 0b1100000;     // 6 7
    p.marks[4] = 0b1000100;     // 3 7
    p.marks[36] = 0b100100;     // 3 6
    p.marks[40] = 0b1100;       // 3 4
    Game game(platform);
    buildPuzzle(game, p);
    const std::string looped =
        "  trial r1c1 = 6 (candidates 6 and 7): no contradiction\n"
        "  trial r1c1 = 7 (candidates 6 and 7): no contradiction\n"
        "  trial r1c5 = 3 (candidates 3 and 7): no contradiction\n"
        "  trial r1c5 = 7 (candidates 3 and 7): no contradiction\n"
        "  trial r5c1 = 3 (candidates 3 and 6): no contradiction\n"
        "  trial r5c1 = 6 (candidates 3 and 6): no contradiction\n";
    const std::string paired =
        "  trial r9c1 = 1 (candidates 1 and 2): no contradiction\n"
        "  trial r9c1 = 2 (candidates 1 and 2): no contradiction\n"
        "  trial r9c2 = 1 (candidates 1 and 2): no contradiction\n"
        "  trial r9c2 = 2 (candidates 1 and 2): no contradiction\n";
    EXPECT_EQ(explain(game),
              "Think starts with 0 of 81 cells solved.\n"
              "Pass 1:\n"
              "  r2c1 = 5: hidden single, the only place for 5 in row 2\n"
              "Pass 2:\n"
              "  naked pair r9c1, r9c2 holds 1 and 2 in box 7: removes 1 and 2 from r7c1, r7c2, r7c3, r8c1, r8c2, "
              "r8c3, r9c3\n"
              "  naked pair r9c1, r9c2 holds 1 and 2 in row 9: removes 1 and 2 from r9c4, r9c5, r9c6, r9c7, r9c8, "
              "r9c9\n"
              "Pass 3:\n" +
                  looped +
                  "  trial r5c5 = 3 (candidates 3 and 4): contradiction, row 1: r1c1 has no candidate left\n"
                  "  r5c5 = 4: the trial of 3 met a contradiction\n" +
                  paired + "Pass 4:\n" + looped + paired +
                  "Pass 4 changed nothing; 2 of 81 cells are solved.\n"
                  "Valid\n");
}

TEST_F(Explain, NamesTheFirstInconsistentUnitAndWhatIsWrong) {
    struct Case {
        const char* name;
        void (*spoil)(Game&);
        const char* says;
    };
    const Case cases[] = {
        {"two 5s in row 3",
         [](Game& g) {
             for (const int c : {2, 7}) g.doubleClickMark(markOf(cellAt(2, c - 1), 5));
         },
         "row 3 holds 5 twice, in r3c2 and r3c7"},
        // An empty cell fails its row, column and box; column 1 is checked before row 5.
        {"r5c1 without marks",
         [](Game& g) {
             for (int d = 1; d <= 9; ++d) g.toggleMark(markOf(cellAt(4, 0), d));
         },
         "column 1: r5c1 has no candidate left"},
        {"a solved cell showing a letter",
         [](Game& g) {
             g.board.setBigText(cellAt(0, 3), "x");
             g.board.setBigVisible(cellAt(0, 3), true);
         },
         "row 1: r1c4 shows 'x', not a digit"},
        {"nothing wrong", [](Game&) {}, ""},
    };
    for (const Case& c : cases) {
        Game game(platform);
        c.spoil(game);
        EXPECT_EQ(Explainer::firstContradiction(game.board), c.says) << c.name;
    }
}

TEST_F(Explain, AnInvalidRunSaysWhereThePassLeftTheBoard) {
    // r1c9's only mark is 5, which r1c1 holds: the naked single goes in anyway.
    Game game(platform);
    const Index m = markOf(cellAt(0, 0), 5);
    game.toggleMark(m);
    game.placeMark(m);
    for (int d = 1; d <= 9; ++d)
        if (d != 5) game.toggleMark(markOf(cellAt(0, 8), d));
    game.board.giveMarkItsDigit(markOf(cellAt(0, 8), 5));
    const std::string said = explain(game);
    EXPECT_NE(said.find("  r1c9 = 5: naked single, the last candidate of r1c9\n"), std::string::npos) << said;
    EXPECT_TRUE(said.ends_with("Pass 1 left the board inconsistent: row 1 holds 5 twice, in r1c1 and r1c9.\n"
                               "Invalid\n"))
        << said;
}

TEST_F(Explain, LeavesTheBoardThatPlainThinkLeavesOnTop95) {
    std::ostringstream out, err;
    int n = 0;
    for (const std::string& line : formats_test::puzzleSet("top95.txt")) {
        SCOPED_TRACE(++n);
        ASSERT_EQ(runCli({"import", line, "p.qzl"}, out, err), 0) << err.str();
        ASSERT_EQ(runCli({"think", "p.qzl", "plain.qzl"}, out, err), 0) << err.str();
        std::ostringstream words;
        ASSERT_EQ(runCli({"think", "--explain", "p.qzl", "explained.qzl"}, words, err), 0) << err.str();
        ASSERT_EQ(formats_test::readBytes("explained.qzl"), formats_test::readBytes("plain.qzl"));
        // The last line is the verdict that plain think prints.
        const std::string said = words.str();
        const std::string plainVerdict = out.str().substr(out.str().rfind('\n', out.str().size() - 2) + 1);
        EXPECT_TRUE(said.ends_with("\n" + plainVerdict)) << said;
    }
}

}  // namespace
}  // namespace gw
