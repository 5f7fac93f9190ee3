// SPDX-License-Identifier: GPL-3.0-or-later
// generate: every puzzle made here is checked for its one solution, its grade and its
// minimality by the exact counter; a seed makes the same puzzles for any jobs.
#include "core/testsupport.h"

#include "cli/cli.h"
#include "formats/puzzletext.h"
#include "grade/generate.h"
#include "solver/exactsolver.h"

#include <sstream>

namespace gw {
namespace {

// Runs the generate command in process through runCli and judges what it prints, its status and
// its messages, then calls the generator and the minimality check directly. Printed puzzles go
// back through the parser, the rater and a solution counter capped at two, so a run is judged by
// its text alone. Runs that must agree are compared as whole output strings, so order and line
// ends count too.
const std::string kSeedOneSingles = ".5...6.4.7.......33..49....18.........45......2...817.....427......3.......8.5.2.\n";

struct Made {
    int status = 0;
    std::string out, err;
};

// Takes the arguments by value because the command word is put in front of them. Each run has its
// own streams, so nothing carries over between two runs that are compared.
Made generate(std::vector<std::string> args) {
    args.insert(args.begin(), "generate");
    std::ostringstream out, err;
    Made run;
    run.status = runCli(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// getline drops the line ends, and a final one gives no extra empty line; a caller comparing a
// line with raw output must add the "\n" again.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Counts up to 2, so 2 means two or more. A '.' offers all nine digits, a given only its own bit:
// '4' gives 1 << 3, or 0x008. The line must hold 81 characters, each '.' or 1 to 9, since a '0'
// would shift by -1.
int solutions(const std::string& line) {
    CellDigits allowed;
    for (int i = 0; i < kCells; ++i)
        allowed[cellOfReading(i)] = line[std::size_t(i)] == '.' ? 0x1FF : std::uint16_t(1u << (line[std::size_t(i)] - '1'));
    return countSolutions(allowed, 2);
}

// One solution, and a second one as soon as any given (any half-turn pair) goes.
void expectMinimalUnique(const std::string& line, bool symmetric) {
    // The length must hold before the indexing below; a failure here leaves only this helper, and
    // the calling test goes on.
    ASSERT_EQ(line.size(), std::size_t(kCells)) << line;
    EXPECT_EQ(solutions(line), 1) << line;
    for (int i = 0; i < kCells; ++i) {
        // The half-turn partner: cell 0 pairs with 80, and the middle cell 40 with itself.
        const int j = symmetric ? kCells - 1 - i : i;
        if (symmetric) {
            EXPECT_EQ(line[std::size_t(i)] == '.', line[std::size_t(j)] == '.') << line << " at " << i;
        }
        // Each pair is tried once, from its lower cell: at i = 80, j is 0 and the pair is already
        // done. Without symmetry j equals i, so only open cells are skipped.
        if (line[std::size_t(i)] == '.' || j < i) continue;
        std::string fewer = line;
        fewer[std::size_t(i)] = fewer[std::size_t(j)] = '.';
        // Taking givens away cannot lose the solution already there, so the capped count is
        // exactly 2 when the givens were needed.
        EXPECT_EQ(solutions(fewer), 2) << line << " without " << i;
    }
}

// The grade text is the --grade value, the expected grade name and part of the test's name, so it
// must consist of letters, digits or underscores.
struct Case {
    const char* grade;
    bool symmetric;
};

class Generate : public ::testing::TestWithParam<Case> {};

TEST_P(Generate, MakesMinimalUniquePuzzlesOfTheGradeTheSameForAnyJobs) {
    const Case c = GetParam();
    std::vector<std::string> args = {"--grade", c.grade, "--count", "3", "--seed", "20"};
    if (c.symmetric) args.push_back("--symmetric");
    args.push_back("--jobs");
    args.push_back("1");
    const Made one = generate(args);
    // Overwrites the value of --jobs, which must therefore stay the last argument.
    args.back() = "2";
    const Made two = generate(args);
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.err, "");
    EXPECT_EQ(two.out, one.out);
    const std::vector<std::string> lines = linesOf(one.out);
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) {
        expectMinimalUnique(line, c.symmetric);
        Puzzle puzzle;
        ASSERT_TRUE(parsePuzzleString(line, puzzle));
        EXPECT_EQ(gradeName(ratePuzzle(puzzle).grade), c.grade) << line;
    }
    EXPECT_NE(lines[0], lines[1]);
}

INSTANTIATE_TEST_SUITE_P(Grades, Generate,
                         ::testing::Values(Case{"singles", false}, Case{"subsets", false}, Case{"trials", false},
                                           Case{"singles", true}, Case{"trials", true}),
                         [](const auto& param) {
                             // Test names must be unique within the suite: singles and trials
                             // occur twice, and the suffix tells them apart.
                             return std::string(param.param.grade) + (param.param.symmetric ? "Symmetric" : "");
                         });

// A seed names its puzzles: the same ones on every run and platform, puzzle i the same
// whatever the count, and another seed other ones.
TEST(GenerateSeed, NamesThePuzzles) {
    const Made first = generate({"--grade", "subsets", "--seed", "7", "--count", "2"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, generate({"--grade", "subsets", "--seed", "7", "--count", "2", "--jobs", "2"}).out);
    // Without --count one puzzle is made, and it must equal the first of the two.
    EXPECT_EQ(linesOf(first.out)[0] + "\n", generate({"--grade", "subsets", "--seed", "7"}).out);
    EXPECT_NE(first.out, generate({"--grade", "subsets", "--seed", "8", "--count", "2"}).out);
    // Written down once: a change of platform, standard library or counter must not move it.
    EXPECT_EQ(generate({"--grade", "singles", "--seed", "1"}).out, kSeedOneSingles);
}

// Beyond is rare among the puzzles made (about one in 300): seed 1 finds its first soon.
TEST(GenerateSeed, MakesAPuzzleBeyondThink) {
    const Made run = generate({"--grade", "beyond", "--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string line = linesOf(run.out).at(0);
    expectMinimalUnique(line, false);
    Puzzle puzzle;
    ASSERT_TRUE(parsePuzzleString(line, puzzle));
    EXPECT_EQ(ratePuzzle(puzzle).grade, Grade::Beyond);
}

TEST(GenerateSeed, AChosenSeedIsToldAndRepeatsTheRun) {
    const Made chosen = generate({"--grade", "singles"});
    ASSERT_EQ(chosen.status, 0);
    const std::string prefix = "gridwinkle-cli: made with --seed ";
    ASSERT_TRUE(chosen.err.starts_with(prefix) && chosen.err.ends_with("\n")) << chosen.err;
    // The seed is what stands between the prefix and the final newline; the assertion above makes
    // sure both are there before the lengths are subtracted.
    const std::string seed = chosen.err.substr(prefix.size(), chosen.err.size() - prefix.size() - 1);
    EXPECT_EQ(generate({"--grade", "singles", "--seed", seed}).out, chosen.out);
}

TEST(GenerateSeed, RefusesBadArguments) {
    // Each message is what follows the program's name on stderr. 18446744073709551616 is 2^64, one
    // more than 64 bits hold. In the last case the complaint is about --mirror, which shows that
    // --grade=singles was accepted.
    for (const auto& [args, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{}, "generate needs --grade singles, subsets, trials or beyond"},
             {{"--grade", "hard"}, "unknown grade 'hard': it is singles, subsets, trials or beyond"},
             {{"--grade", "several"}, "unknown grade 'several': it is singles, subsets, trials or beyond"},
             {{"--grade", "singles", "--count", "0"}, "--count needs a number from 1 to 1000000000, not '0'"},
             {{"--grade", "singles", "--seed", "-1"}, "--seed needs a number from 0 to 18446744073709551615, not '-1'"},
             {{"--grade", "singles", "--seed", "18446744073709551616"},
              "--seed needs a number from 0 to 18446744073709551615, not '18446744073709551616'"},
             {{"--grade", "singles", "--jobs", "x"}, "--jobs needs a number from 1 to 256, not 'x'"},
             {{"--grade", "singles", "--count"}, "--count needs a value"},
             {{"--grade", "singles", "extra"},
              "usage: gridwinkle-cli generate --grade G [--count N] [--seed S] [--symmetric] [--jobs N]"},
             {{"--grade=singles", "--mirror"}, "unknown option '--mirror' for generate (see gridwinkle-cli --help)"},
         }) {
        const Made run = generate(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "gridwinkle-cli: " + message + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(GenerateLibrary, StopsWhenCancelledAndChecksMinimality) {
    // Set before the call, so the generator must give up without a puzzle, whatever the seed would
    // have made.
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(generatePuzzle({Grade::Trials, false}, 1, 0, &cancel).has_value());
    const auto made = generatePuzzle({Grade::Singles, false}, 1, 0);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->rating.grade, Grade::Singles);
    EXPECT_TRUE(isMinimal(made->puzzle, false));
    Puzzle extra = made->puzzle;
    for (int i = 0; i < kCells; ++i)
        if (!extra.digit[std::size_t(i)]) {
            // The solution's digit in an open cell: still one solution, no longer minimal.
            CellDigits allowed;
            for (int j = 0; j < kCells; ++j)
                allowed[cellOfReading(j)] = extra.digit[std::size_t(j)] ? std::uint16_t(1u << (extra.digit[std::size_t(j)] - 1)) : 0x1FF;
            // The solution is indexed by board cell, not in reading order, hence cellOfReading
            // when a digit is taken from it.
            SolvedGrid solved{};
            ASSERT_EQ(countSolutions(allowed, 2, &solved), 1);
            extra.digit[std::size_t(i)] = solved[std::size_t(cellOfReading(i))];
            // One added given is enough: taking it away again leaves a single solution, so the
            // puzzle cannot be minimal.
            break;
        }
    EXPECT_FALSE(isMinimal(extra, false));
}

}  // namespace
}  // namespace gw
