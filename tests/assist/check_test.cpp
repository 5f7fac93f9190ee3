// SPDX-License-Identifier: GPL-3.0-or-later
// Check's outcomes on hand-made boards, and gridwinkle-cli check end to end.
#include "boards.h"

#include "cli/cli.h"
#include "core/testsupport.h"
#include "solver/check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

namespace gw {
namespace {

using namespace assist_test;

// Each unsolved cell's marks cut down to its solution digit.
void marksOfTheSolution(Board& board) {
    for (int i = 0; i < kCells; ++i)
        for (int d = 1; d <= 9; ++d)
            if (d != kSolution[std::size_t(i)] - '0') board.clearMark(markAt(i / 9, i % 9, d));
}

TEST(Check, Outcomes) {
    struct Case {
        const char* name;
        std::function<void(Board&)> edit;  // applied to the puzzle's givens
        std::string lines;
    };
    const Case cases[] = {
        {"the givens of a puzzle with one solution", [](Board&) {}, "solutions: one\nwith marks: one\nok\n"},
        {"the starting board", [](Board& b) { b = plainStartingBoard(); }, "solutions: several\nwith marks: several\nok\n"},
        {"a whole solution", [](Board& b) { b = boardOf(kSolution); }, "solutions: one\nwith marks: one\nok\n"},
        {"marks of the solution digits removed",
         [](Board& b) {
             b.clearMark(markAt(8, 8, 8));
             b.clearMark(markAt(0, 0, 8));
             b.clearMark(markAt(0, 1, 1));  // not the solution's digit: no problem
         },
         "solutions: one\nwith marks: none\nlost r1c1 8\nlost r9c9 8\nmistake\n"},
        {"every mark but the solution's removed from a cell",
         [](Board& b) {
             for (int d = 1; d <= 9; ++d)
                 if (d != 6) b.clearMark(markAt(0, 1, d));
         },
         "solutions: one\nwith marks: one\nok\n"},
        // r1c1 = 4 meets r1c3 in its row and its box: one clash. r9c1 = 1 meets r5c1 in its
        // column and r9c5 in its row: listed by their first cells.
        {"clashing digits",
         [](Board& b) {
             place(b, 8, 0, 1);
             place(b, 0, 0, 4);
         },
         "solutions: none\nwith marks: none\nclash r1c1 r1c3 4\nclash r5c1 r9c1 1\nclash r9c1 r9c5 1\nmistake\n"},
        // r1c2 may hold 1 as far as its units go, but the solution puts 6 there; no given
        // can make room for it.
        {"a wrong digit that clashes with nothing", [](Board& b) { place(b, 0, 1, 1); },
         "solutions: none\nwith marks: none\nsuspect r1c2 1\nmistake\n"},
        // A solved cell without a digit holds nothing: here the puzzle keeps one solution.
        {"solved cells that show no digit",
         [](Board& b) {
             b.setBigText(cellAt(0, 2), "x");
             b.setBigText(cellAt(8, 8), "");
             b.setBigVisible(cellAt(8, 8), true);
         },
         "solutions: one\nwith marks: one\nodd r1c3\nodd r9c9\nok\n"},
        // Marks alone can decide: any text but the empty one counts as a mark.
        {"no digit placed, the marks of the solution left",
         [](Board& b) {
             b = plainStartingBoard();
             marksOfTheSolution(b);
             b.setMarkText(markAt(4, 4, 5), "x");
         },
         "solutions: several\nwith marks: one\nok\n"},
        // Lost marks are named only when the placed digits decide the solution.
        {"no digit placed, a cell without marks",
         [](Board& b) {
             b = plainStartingBoard();
             marksOfTheSolution(b);
             b.clearMark(markAt(4, 4, 5));
         },
         "solutions: several\nwith marks: none\nmistake\n"},
    };
    for (const Case& c : cases) {
        Board board = boardOf(kPuzzle);
        c.edit(board);
        const BoardState before = board.state();
        EXPECT_EQ(describeCheck(checkPosition(board)), c.lines) << c.name;
        EXPECT_EQ(board.state(), before) << c.name;
    }
}

class CheckCommand : public test::InScratchFolder {
protected:
    int run(std::vector<std::string> args) {
        out.str({});
        err.str({});
        return runCli(args, out, err);
    }
    // Every file of the current folder with its bytes.
    static std::map<std::string, std::string> folder() {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            files[entry.path().filename().string()] = test::readBytes(entry.path());
        return files;
    }
    std::ostringstream out, err;
};

TEST_F(CheckCommand, ReadsWhatOpenReadsAndWritesNothing) {
    test::writeBytes("puzzle.txt", kPuzzle + "\n");
    ASSERT_EQ(run({"import", kPuzzle, "p.qzl"}), 0) << err.str();
    ASSERT_EQ(run({"play", "p.qzl", "lost.qzl", std::string("click:") + std::to_string(markAt(0, 0, 8))}), 0);
    const auto files = folder();
    struct Case {
        std::string in, lines;
    };
    const Case cases[] = {
        {"puzzle.txt", "solutions: one\nwith marks: one\nok\n"},
        {"p.qzl", "solutions: one\nwith marks: one\nok\n"},
        {"lost.qzl", "solutions: one\nwith marks: none\nlost r1c1 8\nmistake\n"},
        {"-", "solutions: several\nwith marks: several\nok\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run({"check", c.in}), 0) << c.in << ": " << err.str();
        EXPECT_EQ(out.str(), c.lines) << c.in;
        EXPECT_EQ(err.str(), "") << c.in;
    }
    EXPECT_EQ(folder(), files);
}

TEST_F(CheckCommand, BadInputSaysWhyAndExitsTwo) {
    test::writeBytes("short.qzl", test::startingSnapshot().substr(0, 100));
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"check"}, "usage: gridwinkle-cli check IN.qzl"},
        {{"check", "a.qzl", "b.qzl"}, "usage: gridwinkle-cli check IN.qzl"},
        {{"check", "--explain", "short.qzl"}, "unknown option '--explain'"},
        {{"check", "missing.qzl"}, "cannot open \"missing.qzl\""},
        {{"check", "short.qzl"}, "\"short.qzl\" is not a board"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.says;
        EXPECT_EQ(out.str(), "") << c.says;
        const std::string said = err.str();
        EXPECT_EQ(said.rfind("gridwinkle-cli: ", 0), 0u) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    ASSERT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.str().find("check IN.qzl"), std::string::npos);
}

}  // namespace
}  // namespace gw
