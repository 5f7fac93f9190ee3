// SPDX-License-Identifier: GPL-3.0-or-later
// gridwinkle-cli count end to end: a collection of every format, with and without marks,
// malformed text as batch reports it, standard input, bad arguments, and the same lines
// whatever the number of jobs.
#include "cli/cli.h"
#include "formats/puzzlewriter.h"
#include "solver/exactsolver.h"
#include "support.h"

#include <sstream>

namespace gw {
namespace {

using formats_test::kTop95First;
using formats_test::writeBytes;

// Runs the command line in-process through runCli, with string streams in place of the console,
// and compares exit codes and text. The first test builds one collection from puzzles made by
// lineOf and withMarks, and takes the expected malformed text from a batch run over the same file,
// so that run has to come before the count. The other tests cover refused arguments, and repeated
// runs whose elapsed times withoutTimes cuts off before the texts are compared.
class CountCli : public formats_test::InScratchFolder {
protected:
    // Both streams are emptied first, so out and err hold only the latest call's text; copy
    // whatever is needed later before calling again.
    int run(std::vector<std::string> args, const std::string& input = {}) {
        std::istringstream in(input);
        out.str({});
        err.str({});
        return runCli(args, in, out, err);
    }
    // getline drops the line ends, and a final newline adds no empty entry, so the size is the
    // number of lines printed.
    std::vector<std::string> lines() const {
        std::vector<std::string> said;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);) said.push_back(line);
        return said;
    }
    std::ostringstream out, err;
};

// Needs at least 81 characters in reading order and checks none of them; a dot becomes 0, an open
// cell.
Puzzle lineOf(const std::string& text) {
    Puzzle puzzle;
    for (std::size_t i = 0; i < 81; ++i) puzzle.digit[i] = std::uint8_t(text[i] == '.' ? 0 : text[i] - '0');
    return puzzle;
}

// The puzzle with marks: each open cell's digits that no given peer holds, and with
// `loseSolution`, the first open cell without its solution's digit.
Puzzle withMarks(const std::string& text, bool loseSolution) {
    Puzzle puzzle = lineOf(text);
    puzzle.hasMarks = true;
    CellDigits allowed{};
    // The puzzle is indexed in reading order, while the solver's arrays go through cellOfReading.
    // Bit d - 1 stands for digit d: a given 5 allows only 1 << 4, an open cell all nine bits,
    // 0x1FF.
    for (int i = 0; i < 81; ++i)
        allowed[cellOfReading(i)] = puzzle.digit[std::size_t(i)] ? std::uint16_t(1u << (puzzle.digit[std::size_t(i)] - 1)) : 0x1FF;
    SolvedGrid solution{};
    // A limit of 2 is enough to tell one solution from several. The grid filled in here supplies
    // the digit to take away below.
    EXPECT_EQ(countSolutions(allowed, 2, &solution), 1);
    bool lost = !loseSolution;
    for (int i = 0; i < 81; ++i) {
        if (puzzle.digit[std::size_t(i)]) continue;
        std::uint16_t marks = 0x1FF;
        for (int j = 0; j < 81; ++j) {
            // Same row, column or box. Cells 0 and 10 share a box: both give 0 for i / 27 and 0
            // for i % 9 / 3.
            const bool peer = j != i && (i / 9 == j / 9 || i % 9 == j % 9 || (i / 27 == j / 27 && i % 9 / 3 == j % 9 / 3));
            if (peer && puzzle.digit[std::size_t(j)]) marks &= std::uint16_t(~(1u << (puzzle.digit[std::size_t(j)] - 1)));
        }
        if (!lost) {
            // The puzzle has a single solution, so taking its digit from one open cell leaves
            // none; that is why these cases expect "none".
            marks &= std::uint16_t(~(1u << (solution[cellOfReading(i)] - 1)));
            lost = true;
        }
        puzzle.marks[std::size_t(i)] = marks;
    }
    return puzzle;
}

// Every format in one collection, each puzzle in its own paragraph; the answer of each,
// and batch's own line for the malformed one.
TEST_F(CountCli, CountsEveryFormatWithItsMarks) {
    const std::string several(81, '.');
    const std::string clash = "11" + std::string(79, '.');
    const std::string bad = "12345";
    struct Case {
        std::string text, said;
    };
    const Case cases[] = {
        {kTop95First + "\n", "one"},
        {several + "\n", "several"},
        {clash + "\n", "none"},
        {writePuzzle(lineOf(kTop95First), Format::Grid), "one"},
        {writePuzzle(withMarks(kTop95First, false), Format::Marks), "one"},
        {writePuzzle(withMarks(kTop95First, true), Format::Marks), "none"},
        {writePuzzle(withMarks(kTop95First, false), Format::Sukaku), "one"},
        {writePuzzle(withMarks(kTop95First, true), Format::Sukaku), "none"},
        {bad + "\n", ""},
    };
    std::string collection;
    // The line cases already end in a newline, so the one added here makes the blank line that
    // parts the paragraphs.
    for (const Case& c : cases) collection += c.text + "\n";
    writeBytes("set.txt", collection);

    ASSERT_EQ(run({"batch", "set.txt"}), 0) << err.str();
    // The malformed text is the last case, so its line has index 8; substr(8) drops the six-wide
    // number and the two spaces before the message.
    const std::string malformed = lines()[std::size(cases) - 1].substr(8);
    ASSERT_TRUE(malformed.starts_with("malformed: ")) << malformed;

    ASSERT_EQ(run({"count", "set.txt"}), 0) << err.str();
    const std::vector<std::string> said = lines();
    ASSERT_EQ(said.size(), std::size(cases) + 1) << out.str();
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        char head[16];
        std::snprintf(head, sizeof head, "%6zu  ", n + 1);
        EXPECT_EQ(said[n], head + (cases[n].said.empty() ? malformed : cases[n].said)) << n + 1;
    }
    EXPECT_TRUE(said.back().starts_with("set.txt: 9 puzzles, 4 one, 1 several, 3 none, 1 malformed; ")) << said.back();
    EXPECT_TRUE(said.back().ends_with(" ms")) << said.back();

    // Standard input, and a collection with nothing malformed, which the summary leaves out.
    EXPECT_EQ(run({"count", "-"}, kTop95First + "\n" + several + "\n"), 0) << err.str();
    EXPECT_EQ(lines().size(), 3u);
    EXPECT_TRUE(lines().back().starts_with("standard input: 2 puzzles, 1 one, 1 several, 0 none; ")) << out.str();
    // Empty input is no error: the exit code is 0 and the summary is all zeros.
    EXPECT_EQ(run({"count", "-"}, ""), 0);
    EXPECT_TRUE(out.str().starts_with("standard input: 0 puzzles, 0 one, 0 several, 0 none; ")) << out.str();
}

TEST_F(CountCli, RefusesBadArgumentsAndGoesOnPastAMissingFile) {
    ASSERT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.str().find("  count [--jobs N] FILE...\n"), std::string::npos);
    writeBytes("one.txt", kTop95First + "\n");
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    const Case cases[] = {
        {{"count"}, "usage: gridwinkle-cli count [--jobs N] FILE..."},
        {{"count", "--jobs", "0", "one.txt"}, "--jobs needs a number from 1 to 256, not '0'"},
        {{"count", "--out", "x.txt", "one.txt"}, "usage: gridwinkle-cli count [--jobs N] FILE..."},
        {{"count", "--format", "line", "one.txt"}, "unknown option '--format'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.said;
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "") << c.said;
    }
    // The missing file turns the exit code to 2, yet one.txt after it is still counted, with its
    // number starting at 1.
    EXPECT_EQ(run({"count", "missing.txt", "one.txt"}), 2);
    EXPECT_EQ(err.str(), "gridwinkle-cli: cannot open \"missing.txt\": No such file or directory\n");
    EXPECT_EQ(lines().front(), "     1  one");
}

// The lines with the time taken out of each summary.
std::string withoutTimes(const std::string& text) {
    std::string kept;
    std::istringstream lines(text);
    // The time follows the last "; " of a summary. A line without one makes rfind return npos, and
    // substr then keeps it whole.
    for (std::string line; std::getline(lines, line);) kept += line.substr(0, line.rfind("; ")) + "\n";
    return kept;
}

TEST_F(CountCli, TheLinesAreTheSameForAnyNumberOfJobs) {
    std::string set;
    for (const std::string& puzzle : formats_test::puzzleSet("top95.txt")) set += puzzle + "\n";
    // The 95 puzzles, an empty grid and a line of prose make the 97 in the summary below.
    set += std::string(81, '.') + "\nnot a puzzle\n";
    writeBytes("set.txt", set);
    // The same text goes in as a file and as standard input, so both ways of reading are compared
    // across the job counts.
    ASSERT_EQ(run({"count", "--jobs", "1", "set.txt", "-"}, set), 0) << err.str();
    const std::string one = withoutTimes(out.str());
    EXPECT_NE(one.find("set.txt: 97 puzzles, 95 one, 1 several, 0 none, 1 malformed\n"), std::string::npos) << one;
    for (const char* jobs : {"--jobs=2", "--jobs=3"}) {
        ASSERT_EQ(run({"count", jobs, "set.txt", "-"}, set), 0) << err.str();
        EXPECT_EQ(withoutTimes(out.str()), one) << jobs;
    }
}

}  // namespace
}  // namespace gw
