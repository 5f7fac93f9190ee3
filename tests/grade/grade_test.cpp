// SPDX-License-Identifier: GPL-3.0-or-later
// Grades: each grade's puzzles as rate prints them, and the grade checked against what
// Think and its trial-less passes do to the same board, set by set.
#include "core/testsupport.h"

#include "cli/cli.h"
#include "formats/puzzletext.h"
#include "grade/grade.h"
#include "solver/solver.h"
#include "solver/solverhost.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace gw {
namespace {

// Checks puzzle grading from two sides: the exact text and exit status of the rate command, and
// the ratings that ratePuzzle gives when called directly. The command tests share a fixture that
// works in a scratch folder and keeps the output and error streams. The direct tests read puzzle
// sets from GW_PUZZLE_DIR, parse each line into a Puzzle and compare its grade with solver runs or
// known counts. Blank lines do not count towards a stride, so 25 takes the 1st, 26th and 51st
// non-empty lines.
std::vector<std::string> puzzleLines(const std::string& name, int every = 1) {
    std::ifstream in(std::filesystem::path(GW_PUZZLE_DIR) / name);
    std::vector<std::string> lines;
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && n++ % every == 0) lines.push_back(line);
    return lines;
}

Puzzle puzzleOf(const std::string& line) {
    Puzzle puzzle;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a failed parse the caller still gets a Puzzle and goes on.
    EXPECT_TRUE(parsePuzzleString(line, puzzle)) << line;
    return puzzle;
}

class Rate : public test::InScratchFolder {
protected:
    int run(std::vector<std::string> args) {
        out.str({});
        err.str({});
        return runCli(args, out, err);
    }
    std::ostringstream out, err;
};

// Real puzzles of every grade, a puzzle with a given gone (several solutions), one with
// a digit twice in a row (none), and a line that is no puzzle.
TEST_F(Rate, PrintsEachGradeAndWhatItTook) {
    test::writeBytes("table.txt",
                     "# singles: easy 1 and Kaggle 1\n"
                     ".................1.....2.3......3.2...4....5...6.1.....3......6.7..8...952.7.....\n"
                     "..43..2.9..5..9..1.7..6..43..6..2.8719...74...5..83...6.....1.5..35.869..4291.3..\n"
                     "# subsets: top95 1; trials: top95 4; beyond: hardest 1\n"
                     "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\n"
                     "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....\n"
                     "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3\n"
                     "......8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\n"
                     "44....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\n"
                     "4.....8.5.3..\n"
                     "7..1523........92....3.....1....47.8.......6............9...5.6.4.9.7...8....6.1.\n");
    const std::string expected =
        "     1  singles  hidden 53  naked 11  subsets   0  trials   0\n"
        "     2  singles  hidden 45  naked  1  subsets   0  trials   0\n"
        "     3  subsets  hidden 48  naked 16  subsets  19  trials   0\n"
        "     4  trials   hidden 44  naked  2  subsets  39  trials  30\n"
        "     5  beyond   hidden  1  naked  0  subsets   6  trials   2\n"
        "     6  several\n"
        "     7  none\n"
        "     8  malformed: line 10, column 14: not a puzzle in any format; as a line: the line ends after 13 cells; "
        "a puzzle line holds 81\n"
        "     9  singles  hidden 36  naked 23  subsets   0  trials   0\n"
        "table.txt: 9 puzzles: singles 3, subsets 1, trials 1, beyond 1, several 1, none 1, malformed 1\n";
    // The text must be the same for each number of jobs, so rows follow input order. The status is
    // 0 although one line is malformed.
    for (const char* jobs : {"1", "2", "3"}) {
        ASSERT_EQ(run({"rate", "--jobs", jobs, "table.txt"}), 0) << err.str();
        EXPECT_EQ(out.str(), expected) << "--jobs " << jobs;
        EXPECT_EQ(err.str(), "");
    }
}

TEST_F(Rate, ReadsEveryCollectionAndGoesOnPastOneItCannotOpen) {
    test::writeBytes("a.txt", "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\n");
    std::istringstream in("48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....\n");
    out.str({});
    // A file that cannot be opened makes the status 2 but does not end the run: the collections on
    // both sides of it are rated, each numbered from 1 again. "-" reads the stream passed in.
    EXPECT_EQ(runCli({"rate", "a.txt", "missing.txt", "-"}, in, out, err), 2);
    EXPECT_EQ(out.str(),
              "     1  subsets  hidden 48  naked 16  subsets  19  trials   0\n"
              "a.txt: 1 puzzle: singles 0, subsets 1, trials 0, beyond 0, several 0, none 0\n"
              "     1  trials   hidden 44  naked  2  subsets  39  trials  30\n"
              "standard input: 1 puzzle: singles 0, subsets 0, trials 1, beyond 0, several 0, none 0\n");
    const std::string complaint = err.str();
    EXPECT_TRUE(complaint.starts_with("gridwinkle-cli: ") && complaint.find("missing.txt") != std::string::npos)
        << complaint;
    EXPECT_EQ(std::count(complaint.begin(), complaint.end(), '\n'), 1) << complaint;
}

TEST_F(Rate, RefusesBadArguments) {
    // The third case puts the file before the faulty option and still expects empty output, so the
    // arguments have to be checked before a puzzle is rated.
    for (const auto& [args, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"rate"}, "gridwinkle-cli: usage: gridwinkle-cli rate [--jobs N] FILE...\n"},
             {{"rate", "--jobs", "0", "a.txt"}, "gridwinkle-cli: --jobs needs a number from 1 to 256, not '0'\n"},
             {{"rate", "a.txt", "--jobs"}, "gridwinkle-cli: --jobs needs a value\n"},
             {{"rate", "--fast", "a.txt"}, "gridwinkle-cli: unknown option '--fast' for rate (see gridwinkle-cli --help)\n"},
         }) {
        EXPECT_EQ(run(args), 2);
        EXPECT_EQ(err.str(), message);
        EXPECT_EQ(out.str(), "");
    }
}

// What each grade claims, against Think's own runs: singles and subsets solve exactly
// when Think without trials does, trials and lower exactly when Think does.
TEST(Grades, AgreeWithThinkAndItsTriallessPasses) {
    std::vector<std::string> lines = puzzleLines("top95.txt");
    for (const auto& more : {puzzleLines("norvig-hardest.txt"), puzzleLines("sudoku17-sample.txt", 25),
                             puzzleLines("top1465.txt", 50), puzzleLines("hardest.txt", 25)})
        lines.insert(lines.end(), more.begin(), more.end());
    // Indexed by the grade's enum value, so a grade with a value of 6 or more would write past the
    // end.
    std::array<int, 6> seen{};
    for (const std::string& line : lines) {
        const Puzzle puzzle = puzzleOf(line);
        const Rating rating = ratePuzzle(puzzle);
        ++seen[std::size_t(rating.grade)];
        // Builds a new board for each call, so the run with trials gains nothing from the run
        // without them. Either run must return kValid even when it stops with cells open; only the
        // loop over the cells tells whether the puzzle was solved.
        const auto solves = [&](bool withTrials) {
            Board board = puzzleBoard(puzzle);
            QuietSolverHost host;
            Solver solver(board, host);
            EXPECT_EQ(withTrials ? solver.think() : SolverProbe::deduce(solver), kValid);
            for (int k = 0; k < kCells; ++k)
                if (!board.solved(k)) return false;
            return true;
        };
        // These comparisons rely on the order Singles, Subsets, Trials in the enum, with the other
        // grades after them. A puzzle graded Trials must fail the first run and pass the second;
        // one graded Beyond must fail both.
        EXPECT_EQ(rating.grade <= Grade::Subsets, solves(false)) << line;
        EXPECT_EQ(rating.grade <= Grade::Trials, solves(true)) << line;
        // What a grade took: nothing of the stages after it, something of its own.
        if (rating.grade == Grade::Singles) {
            EXPECT_EQ(rating.subsets, 0) << line;
        }
        if (rating.grade == Grade::Subsets) {
            EXPECT_GT(rating.subsets, 0) << line;
        }
        if (rating.grade <= Grade::Subsets) {
            EXPECT_EQ(rating.trials, 0) << line;
        }
        // Beyond gets no check of its counts, since such a puzzle can use trials too: the fifth
        // row of the table above shows 2.
        if (rating.grade == Grade::Trials) {
            EXPECT_GT(rating.trials, 0) << line;
        }
    }
    // Every grade but none and several is met.
    for (const Grade g : {Grade::Singles, Grade::Subsets, Grade::Trials, Grade::Beyond})
        EXPECT_GT(seen[std::size_t(g)], 0) << gradeName(g);
}

// The sets' notes count the puzzles that singles alone solve, by a checker of their own.
TEST(Grades, SinglesAsTheSetsNotesCountThem) {
    for (const auto& [file, singles] : std::vector<std::pair<std::string, int>>{
             {"easy.txt", 200}, {"kaggle-sample.txt", 1000}, {"sudoku17-sample.txt", 872}, {"top95.txt", 0}}) {
        int n = 0;
        for (const std::string& line : puzzleLines(file)) n += ratePuzzle(puzzleOf(line)).grade == Grade::Singles;
        EXPECT_EQ(n, singles) << file;
    }
    const std::vector<std::string> norvig = puzzleLines("norvig-hardest.txt");
    // The expected value is i == 4, so the fifth line must be singles and every other line must
    // not be.
    for (std::size_t i = 0; i < norvig.size(); ++i)
        EXPECT_EQ(ratePuzzle(puzzleOf(norvig[i])).grade == Grade::Singles, i == 4) << "line " << i + 1;
}

TEST(Grades, CountWithTheMarksOfAPencilMarkPuzzle) {
    // Kaggle 1 with every open cell held to its solution's digit alone: singles; with one
    // cell held to a digit it cannot take: none.
    const std::string solution = "864371259325849761971265843436192587198657432257483916689734125713528694542916378";
    Puzzle puzzle = puzzleOf("..43..2.9..5..9..1.7..6..43..6..2.8719...74...5..83...6.....1.5..35.869..4291.3..");
    puzzle.hasMarks = true;
    // A mark mask has bit d - 1 set for digit d, so the 8 of r1c1 becomes 1 << 7. Both arrays are
    // indexed here in reading order, like the solution string, and givens keep their marks
    // untouched.
    for (int i = 0; i < kCells; ++i)
        if (!puzzle.digit[i]) puzzle.marks[i] = std::uint16_t(1u << (solution[std::size_t(i)] - '1'));
    EXPECT_EQ(ratePuzzle(puzzle).grade, Grade::Singles);
    // Bit 0 allows only a 1 here, but r5c1 in the same column is a given 1.
    puzzle.marks[0] = 1u << 0;  // r1c1 is 8
    EXPECT_EQ(ratePuzzle(puzzle).grade, Grade::None);
}

}  // namespace
}  // namespace gw
