// SPDX-License-Identifier: GPL-3.0-or-later
// Hint: a table of its kinds, the comparison with the first step that think --explain
// tells on many positions, and proof that it changes nothing.
#include "boards.h"

#include "cli/cli.h"
#include "core/testsupport.h"
#include "snapshot/snapshot.h"
#include "solver/exactsolver.h"
#include "ladder/advice.h"
#include "solver/hint.h"
#include "solver/solver.h"
#include "solver/solverhost.h"
#include "solver/thinksummary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace gw {
namespace {

using namespace assist_test;

// Leaves cell (r, c) exactly the marks in `digits`.
void keepMarks(Board& board, int r, int c, std::string_view digits) {
    for (int d = 1; d <= 9; ++d) {
        const Index m = markAt(r, c, d);
        if (digits.find(char('0' + d)) == std::string_view::npos)
            board.clearMark(m);
        else
            board.giveMarkItsDigit(m);
    }
}

// Four two-mark cells in a ring through rows 1 and 5 and columns 1 and 5, no two alike:
// no single and no subset anywhere, but 1 in r1c1 leaves r5c5 without a candidate.
Board trialFirst() {
    Board board = plainStartingBoard();
    keepMarks(board, 0, 0, "12");
    keepMarks(board, 0, 4, "13");
    keepMarks(board, 4, 4, "34");
    keepMarks(board, 4, 0, "14");
    return board;
}

const std::string kTop95First = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& line : lines) s += line + "\n";
    return s;
}
std::string joined(const std::vector<Words>& lines) {
    std::string s;
    for (const Words& line : lines) s += line.english() + "\n";
    return s;
}

TEST(Hint, Kinds) {
    std::vector<Index> row1;
    for (int c = 0; c < 9; ++c) row1.push_back(cellAt(0, c));
    struct Case {
        const char* name;
        std::function<Board()> board;
        Hint::Kind kind;
        std::string lines;
        std::vector<Index> cells, marks;
    };
    const Case cases[] = {
        {"hidden single", [] { return boardOf(kTop95First); }, Hint::Kind::Step,
         "r6c2 = 4: hidden single, the only place for 4 in column 2\n", {cellAt(5, 1)}, {markAt(5, 1, 4)}},
        {"naked single",
         [] {
             Board b = plainStartingBoard();
             keepMarks(b, 0, 0, "1");
             return b;
         },
         Hint::Kind::Step, "r1c1 = 1: naked single, the last candidate of r1c1\n", {cellAt(0, 0)}, {markAt(0, 0, 1)}},
        {"naked subset",
         [] {
             Board b = plainStartingBoard();
             keepMarks(b, 0, 0, "12");
             keepMarks(b, 0, 1, "12");
             return b;
         },
         Hint::Kind::Step,
         "naked pair r1c1, r1c2 holds 1 and 2 in row 1: removes 1 and 2 from r1c3, r1c4, r1c5, r1c6, r1c7, r1c8, "
         "r1c9\n",
         {cellAt(0, 0), cellAt(0, 1)},
         {markAt(0, 2, 1), markAt(0, 2, 2), markAt(0, 3, 1), markAt(0, 3, 2), markAt(0, 4, 1), markAt(0, 4, 2),
          markAt(0, 5, 1), markAt(0, 5, 2), markAt(0, 6, 1), markAt(0, 6, 2), markAt(0, 7, 1), markAt(0, 7, 2),
          markAt(0, 8, 1), markAt(0, 8, 2)}},
        {"trial", trialFirst, Hint::Kind::Step,
         "trial r1c1 = 1 (candidates 1 and 2): contradiction, row 5: r5c5 has no candidate left\n"
         "r1c1 = 2: the trial of 1 met a contradiction\n",
         {cellAt(0, 0)}, {markAt(0, 0, 2)}},
        {"nothing on the starting board", plainStartingBoard, Hint::Kind::Nothing,
         "nothing to do: Think would change nothing; 0 of 81 cells are solved\n", {}, {}},
        {"nothing on a solved board", [] { return boardOf(kSolution); }, Hint::Kind::Nothing,
         "nothing to do: Think would change nothing; 81 of 81 cells are solved\n", {}, {}},
        {"two alike digits",
         [] {
             Board b = boardOf(kPuzzle);
             place(b, 0, 0, 4);
             return b;
         },
         Hint::Kind::Inconsistent, "inconsistent: row 1 holds 4 twice, in r1c1 and r1c3\n", row1, {}},
        {"a cell without marks",
         [] {
             Board b = boardOf(kTop95First);
             keepMarks(b, 0, 1, "");
             return b;
         },
         Hint::Kind::Inconsistent, "inconsistent: row 1: r1c2 has no candidate left\n", row1, {}},
    };
    for (const Case& c : cases) {
        const Board board = c.board();
        const Hint hint = findHint(board);
        EXPECT_EQ(hint.kind, c.kind) << c.name;
        EXPECT_EQ(joined(hint.lines), c.lines) << c.name;
        EXPECT_EQ(hint.cells, c.cells) << c.name;
        EXPECT_EQ(hint.marks, c.marks) << c.name;
    }
}

// "hidden single", "naked single", "subset", "trial", "nothing to do" or "inconsistent".
std::string kindOf(const Hint& hint) {
    const std::string first = hint.lines.front().english();
    if (hint.kind != Hint::Kind::Step) return first.substr(0, first.find(':'));
    if (first.starts_with("trial ")) return "trial";
    if (first.find(" holds ") != std::string::npos) return "subset";
    return first.find("hidden single") != std::string::npos ? "hidden single" : "naked single";
}

// What a Think run did, in words: counted at the top level only, trials included.
TEST(ThinkSummary, Sentences) {
    const int givens = int(std::count_if(kPuzzle.begin(), kPuzzle.end(), [](char c) { return c != '.'; }));
    struct Case {
        const char* name;
        std::function<Board()> board;
        std::string sentence;
    };
    const Case cases[] = {
        {"the starting board", plainStartingBoard,
         "Think placed 0 digits, removed 0 marks and made 0 trials; Think is stuck with 0 of 81 cells solved."},
        {"a puzzle that singles solve", [] { return boardOf(kPuzzle); },
         "Think placed " + std::to_string(81 - givens) + " digits, removed 0 marks and made 0 trials; the board is solved."},
        // The pair clears the rest of row 1 of 1 and 2 (14 marks), then the rest of box 1,
        // but r1c3 (12 more); each digit of each cell of the pair is tried, to no avail.
        {"a naked pair",
         [] {
             Board b = plainStartingBoard();
             keepMarks(b, 0, 0, "12");
             keepMarks(b, 0, 1, "12");
             return b;
         },
         "Think placed 0 digits, removed 26 marks and made 4 trials; Think is stuck with 0 of 81 cells solved."},
        {"a cell without marks",
         [] {
             Board b = plainStartingBoard();
             keepMarks(b, 0, 0, "");
             return b;
         },
         "Think placed 0 digits, removed 0 marks and made 0 trials; the board is inconsistent."},
    };
    for (const Case& c : cases) {
        Board board = c.board();
        QuietSolverHost host;
        Solver solver(board, host);
        const std::string_view verdict = solver.think();
        EXPECT_EQ(thinkRunWords(solver.tally(), board.solvedCount(), verdict).english(), c.sentence) << c.name;
    }
}

class HintInFolder : public test::InScratchFolder {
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
    // Think's first step as think --explain tells it, without the indentation: the first
    // line of pass 1 that changes the board, with the trials of its cell before it when
    // it is a trial's placement. No line when pass 1 changes nothing.
    std::string firstExplainedStep(const Board& board) {
        test::writeBytes("position.qzl", encodeSnapshot(board));
        EXPECT_EQ(run({"think", "--explain", "position.qzl", "after.qzl"}), 0) << err.str();
        std::vector<std::string> pass;
        std::istringstream text(out.str());
        bool inPass = false;
        for (std::string line; std::getline(text, line);) {
            if (line == "Pass 1:") inPass = true;
            else if (!line.starts_with("  ")) inPass = false;
            else if (inPass) pass.push_back(line.substr(2));
        }
        for (std::size_t i = 0; i < pass.size(); ++i) {
            if (pass[i].starts_with("trial ")) continue;
            std::size_t from = i;
            const std::string cell = pass[i].substr(0, pass[i].find(' '));
            while (from > 0 && pass[from - 1].starts_with("trial " + cell + " ")) --from;
            return joined(std::vector<std::string>(pass.begin() + std::ptrdiff_t(from), pass.begin() + std::ptrdiff_t(i) + 1));
        }
        return {};
    }
    void compare(const Board& board, const std::string& where, std::set<std::string>& seen) {
        const Hint hint = findHint(board);
        const std::string expected = firstExplainedStep(board);
        if (!board.consistent()) {
            EXPECT_EQ(hint.kind, Hint::Kind::Inconsistent) << where;
            EXPECT_TRUE(out.str().ends_with("Invalid\n")) << where;
        } else if (expected.empty()) {
            EXPECT_EQ(hint.kind, Hint::Kind::Nothing) << where;
        } else {
            EXPECT_EQ(hint.kind, Hint::Kind::Step) << where;
            EXPECT_EQ(joined(hint.lines), expected) << where;
        }
        seen.insert(kindOf(hint));
    }
    std::ostringstream out, err;
};

// The boards that a Think run reaches at the start of each of its passes.
class PassStarts : public SolverListener {
public:
    explicit PassStarts(const Board& board) : board_(board) {}
    std::vector<BoardState> starts;

    void placed(Index, int, Why, UnitKind, int) override {}
    void subset(UnitKind, int, const Index*, int, std::uint16_t, const Index*, int) override {}
    void trialBegin(Index, int) override { ++depth_; }
    void trialEnd(Index, int, bool) override { --depth_; }
    void checked(bool consistent) override {
        if (depth_ == 0 && consistent) starts.push_back(board_.state());
    }

private:
    const Board& board_;
    int depth_ = 0;
};

std::vector<BoardState> passStarts(const Board& board) {
    Board copy = board;
    QuietSolverHost host;
    Solver solver(copy, host);
    PassStarts listener(copy);
    solver.listener = &listener;
    solver.think();
    return listener.starts;
}

// The positions: public puzzles as entered, where Think's passes begin, part of the way
// through a solve, and after random clicks, double-clicks and placements taken back.
TEST_F(HintInFolder, IsThinksFirstStepEverywhere) {
    std::mt19937 rng(12);
    const auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    std::set<std::string> seen;  // the kinds of hint met
    const std::pair<const char*, int> sets[] = {{"top95.txt", 1},         {"hardest.txt", 2},  {"norvig-hardest.txt", 1},
                                                {"easy.txt", 4},          {"top1465.txt", 20}, {"kaggle-sample.txt", 25},
                                                {"sudoku17-sample.txt", 50}};
    for (const auto& [set, every] : sets) {
        const auto puzzles = puzzleLines(set);
        ASSERT_FALSE(puzzles.empty()) << set;
        for (std::size_t n = 0; n < puzzles.size(); n += std::size_t(every)) {
            Board board = boardOf(puzzles[n]);
            const std::vector<BoardState> passes = passStarts(board);
            for (int stage = 0; stage < 4; ++stage) {
                if (stage == 1) {
                    // Where one of Think's passes begins: there a trial may come first.
                    if (passes.empty()) continue;
                    Board there = board;
                    there.restore(passes[std::size_t(pick(int(passes.size())))]);
                    compare(there, std::string(set) + " #" + std::to_string(n + 1) + " a pass of Think", seen);
                    continue;
                }
                if (stage == 2) {
                    // Some digits of the solution placed.
                    CellDigits allowed{};
                    for (int k = 0; k < kCells; ++k) allowed[k] = board.solved(k) ? board.bigDigitBit(k) : 0x1FF;
                    SolvedGrid solution{};
                    ASSERT_EQ(countSolutions(allowed, 1, &solution), 1) << set << " " << n + 1;
                    for (int i = pick(30); i > 0; --i) {
                        const int k = pick(kCells);
                        if (!board.solved(k)) board.placeDigit(markOf(k, solution[k]));
                    }
                } else if (stage == 3) {
                    // Gestures as the window delivers them.
                    for (int i = 1 + pick(12); i > 0; --i) {
                        const Index m = Index(pick(kMarks));
                        if (!board.markVisible(m)) {
                            board.setBigVisible(cellOfMark(m), false);  // the placement taken back
                            continue;
                        }
                        if (board.markPresent(m)) board.clearMark(m);
                        else board.giveMarkItsDigit(m);
                        if (pick(3) == 0) board.placeDigit(m);
                    }
                }
                compare(board, std::string(set) + " #" + std::to_string(n + 1) + " stage " + std::to_string(stage), seen);
            }
        }
    }
    for (const char* kind : {"hidden single", "naked single", "subset", "trial", "nothing to do", "inconsistent"})
        EXPECT_TRUE(seen.count(kind)) << kind;
}

// Hint reads the board and writes nothing: not the board, not Undo, not a file; and Think
// afterwards does what it does without a hint.
TEST_F(HintInFolder, ChangesNothing) {
    test::ScriptedPlatform platform;
    for (const Board& start : {boardOf(kTop95First), trialFirst()}) {
        test::writeBytes("start.qzl", encodeSnapshot(start));
        Game game(platform), twin(platform);
        ASSERT_EQ(game.loadSnapshot("start.qzl").english(), "");
        ASSERT_EQ(twin.loadSnapshot("start.qzl").english(), "");
        const BoardState loaded = game.board.state();
        game.toggleMark(markAt(8, 8, 9));  // a gesture: the undo snapshot is written, Undo enabled
        twin.toggleMark(markAt(8, 8, 9));
        const auto files = folder();
        const BoardState board = game.board.state();

        const Hint hint = findHint(game.board);
        EXPECT_EQ(hint.kind, Hint::Kind::Step);
        EXPECT_EQ(run({"hint", "start.qzl"}), 0) << err.str();
        EXPECT_EQ(out.str(), joined(ladder::advise(start)->hint.lines));
        EXPECT_EQ(folder(), files);
        EXPECT_EQ(game.board.state(), board);
        ASSERT_TRUE(game.undoEnabled);
        game.undoCommand();
        twin.undoCommand();
        EXPECT_EQ(game.board.state(), loaded);

        EXPECT_EQ(game.thinkCommand().think->verdict, twin.thinkCommand().think->verdict);
        EXPECT_EQ(game.board.state(), twin.board.state());
    }
}

TEST_F(HintInFolder, BadInputSaysWhyAndExitsTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"hint"}, "usage: gridwinkle-cli hint IN.qzl"},
        {{"hint", "a.qzl", "b.qzl"}, "usage: gridwinkle-cli hint IN.qzl"},
        {{"hint", "--format", "line", "a.qzl"}, "unknown option '--format'"},
        {{"hint", "missing.qzl"}, "cannot open \"missing.qzl\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.says;
        EXPECT_EQ(out.str(), "") << c.says;
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
    EXPECT_TRUE(folder().empty());
}

}  // namespace
}  // namespace gw
