// SPDX-License-Identifier: GPL-3.0-or-later
// steps and generate --level through the command line: the JSON lines against the text
// lines, input order for any jobs, every kind of end, and puzzles of each level checked
// by the ladder and the counter.
#include "core/testsupport.h"

#include "cli/cli.h"
#include "formats/puzzletext.h"
#include "ladder/ladder.h"
#include "solver/exactsolver.h"

#include <fstream>
#include <sstream>

namespace gw {
namespace {

// Runs the steps, generate, import and hint commands in-process and checks their status, output
// and errors. The cli helper gives each run new streams and returns a Ran, whose text is then
// split into lines and, for JSON, into single fields. Fixed boards stand for the different ends a
// path can have, and generated puzzles are checked again with the ladder and the solution counter.
// Tests that pass "-" as the file feed their puzzles through the input argument.
struct Ran {
    int status = 0;
    std::string out, err;
};

Ran cli(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    Ran ran;
    ran.status = runCli(args, in, out, err);
    ran.out = out.str();
    ran.err = err.str();
    return ran;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A field's value as the line spells it: a string without its quotes (escapes kept), or
// a number.
std::string field(const std::string& line, const std::string& name) {
    // The quotes and the colon are part of the key, so asking for "step" does not match "steps".
    // An absent field gives an empty string.
    const std::string key = "\"" + name + "\": ";
    std::size_t at = line.find(key);
    if (at == std::string::npos) return "";
    at += key.size();
    if (line[at] != '"') return line.substr(at, line.find_first_of(",}", at) - at);
    // A backslash is skipped together with the character after it, so an escaped quote does not
    // end the value: the text a\"b is read through to b and returned with its backslash.
    std::size_t end = at + 1;
    while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
    return line.substr(at + 1, end - at - 1);
}

const std::string kTop95First = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const std::string kEasy = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// The deadly rectangle r1c2, r1c7, r2c2, r2c7 open, with two more cells: two solutions.
const std::string kTwo = "4.3921.579.7345.21251876493548132976729564138.367982453726895148142537696954173..";
// Row 1 has no place left for 9 (r4c8 and r7c9 hold it), though every cell has candidates.
const std::string kNone = [] {
    std::string p = "1234567.." + std::string(72, '.');
    // The index is 9 * (row - 1) + (column - 1), so 34 is r4c8 and 62 is r7c9. These 9s rule out 9
    // in r1c8 and r1c9, the open cells of row 1. Both are left with 8 alone, so no single cell is
    // empty of candidates but the row cannot be finished.
    p[9 * 3 + 7] = '9';
    p[9 * 6 + 8] = '9';
    return p;
}();

TEST(Steps, JsonAndTextTellTheSamePath) {
    const std::string input = kTop95First + "\n" + kEasy + "\n";
    const Ran text = cli({"steps", "--jobs", "1", "-"}, input);
    const Ran json = cli({"steps", "--json", "--jobs", "1", "-"}, input);
    ASSERT_EQ(text.status, 0) << text.err;
    ASSERT_EQ(json.status, 0) << json.err;
    const std::vector<std::string> t = lines(text.out), j = lines(json.out);
    ASSERT_EQ(t.size(), j.size() + 1);  // the text ends with the summary
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string& line = j[i];
        const std::string puzzle = field(line, "puzzle");
        // Only step lines match, because the closing quote keeps out the "steps" count of a result
        // line. Text and JSON must agree line by line for t[i] and j[i] to belong together.
        if (line.find("\"step\"") != std::string::npos) {
            // "     1    12. <text>"
            char head[32];
            std::snprintf(head, sizeof head, "%6s  %4s. ", puzzle.c_str(), field(line, "step").c_str());
            EXPECT_EQ(t[i], head + field(line, "text")) << line;
            EXPECT_NE(ladder::rungNamed(field(line, "technique")), nullptr) << line;
        } else {
            EXPECT_EQ(field(line, "result"), "solved");
            // Sixteen characters are the puzzle number padded to 6 and the 10 of "  solved  ".
            EXPECT_EQ(t[i].substr(0, 16), std::string(6 - puzzle.size(), ' ') + puzzle + "  solved  ") << t[i];
            EXPECT_NE(t[i].find("hardest " + field(line, "hardest") + " " + field(line, "score") + "  " + field(line, "level")),
                      std::string::npos)
                << t[i];
        }
    }
    EXPECT_EQ(t.back(),
              "standard input: 2 puzzles: solved 2 (easy 1, medium 1, hard 0, expert 0, extreme 0), several 0, none 0, "
              "inconsistent 0");
    // The first step is Think's own first step, word for word.
    EXPECT_EQ(j.front(), "{\"puzzle\": 1, \"step\": 1, \"technique\": \"hidden-single\", \"score\": 1.5, \"place\": "
                         "[\"r6c2=4\"], \"remove\": [], \"text\": \"r6c2 = 4: hidden single, the only place for 4 in "
                         "column 2\"}");
}

TEST(Steps, EveryKindOfEnd) {
    // One puzzle for each end, in the order checked below: several, none, inconsistent for the two
    // 5s in row 1, and malformed.
    const std::string input = kTwo + "\n" + kNone + "\n" + "55" + std::string(79, '.') + "\n" + "not a puzzle\n";
    const Ran json = cli({"steps", "--json", "-"}, input);
    ASSERT_EQ(json.status, 0) << json.err;
    std::vector<std::string> ends;
    for (const std::string& line : lines(json.out))
        if (line.find("\"result\"") != std::string::npos) ends.push_back(line);
    ASSERT_EQ(ends.size(), 4u);
    // The open cells of this board outside the rectangle are r6c1, r9c8 and r9c9, which can only
    // be 1, 8 and 2. They make up the 3 steps expected below; the rectangle's cells can each take
    // 6 or 8, so the path stops there.
    EXPECT_EQ(field(ends[0], "result"), "several");
    EXPECT_EQ(field(ends[1], "result"), "none");
    EXPECT_EQ(ends[2], "{\"puzzle\": 3, \"result\": \"inconsistent\", \"steps\": 0}");
    EXPECT_EQ(ends[3], "{\"puzzle\": 4, \"result\": \"malformed\", \"steps\": 0}");
    // Several solutions: the forced cells are placed and the rectangle is left.
    EXPECT_EQ(field(ends[0], "steps"), "3");
    const Ran text = cli({"steps", "-"}, input);
    EXPECT_NE(text.out.find("     4  malformed: "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("several 1, none 1, inconsistent 1, malformed 1"), std::string::npos) << text.out;
}

TEST(Steps, InputOrderForAnyJobsAndBadArguments) {
    std::string input;
    std::ifstream in(std::string(GW_PUZZLE_DIR) + "/top95.txt");
    // A line of 81 cells and its newline take 82 characters, so reading stops after 30 puzzles.
    // The size is tested before getline, so no further line is taken.
    for (std::string line; input.size() < 30 * 82 && std::getline(in, line);) input += line + "\n";
    EXPECT_EQ(cli({"steps", "--json", "--jobs", "1", "-"}, input).out, cli({"steps", "--json", "--jobs", "4", "-"}, input).out);
    EXPECT_EQ(cli({"steps"}).status, 2);
    EXPECT_EQ(cli({"steps", "--jobs", "0", "-"}, input).status, 2);
    EXPECT_EQ(cli({"steps", "--colour", "-"}, input).status, 2);
    const Ran missing = cli({"steps", "no-such-file.txt"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("no-such-file.txt"), std::string::npos);
}

int solutions(const std::string& line) {
    // Each cell gets a mask of the digits it may hold: all nine bits for an open cell, one bit for
    // a given, so '5' becomes 1 << 4. The count stops at 2, so 1 means a unique solution and 2
    // means two or more.
    CellDigits allowed;
    for (int i = 0; i < kCells; ++i)
        allowed[cellOfReading(i)] = line[std::size_t(i)] == '.' ? 0x1FF : std::uint16_t(1u << (line[std::size_t(i)] - '1'));
    return countSolutions(allowed, 2);
}

TEST(GenerateLevel, PuzzlesOfTheLevelAskedForOneSolutionMinimalSamePerSeed) {
    for (const char* level : {"easy", "medium", "hard", "expert"}) {
        const Ran one = cli({"generate", "--level", level, "--count", "3", "--seed", "7", "--jobs", "1"});
        ASSERT_EQ(one.status, 0) << one.err;
        EXPECT_EQ(cli({"generate", "--level", level, "--count", "3", "--seed", "7", "--jobs", "3"}).out, one.out);
        for (const std::string& line : lines(one.out)) {
            ASSERT_EQ(line.size(), 81u);
            EXPECT_EQ(solutions(line), 1) << line;
            for (int i = 0; i < kCells; ++i) {
                if (line[std::size_t(i)] == '.') continue;
                std::string fewer = line;
                fewer[std::size_t(i)] = '.';
                // Tests that the puzzle is minimal: with any one given removed, the solution must
                // no longer be unique. The copy is made anew for each given, so only one is
                // missing at a time.
                EXPECT_EQ(solutions(fewer), 2) << line << " without " << i;
            }
            Puzzle puzzle;
            ASSERT_TRUE(parsePuzzleString(line, puzzle));
            // The level is worked out again from the printed line alone, so it does not depend on
            // what the generator reported.
            const std::optional<ladder::Path> path = ladder::solvePath(ladder::gridOfPuzzle(puzzle));
            EXPECT_EQ(path->result, ladder::Result::Solved);
            EXPECT_EQ(ladder::levelName(path->level()), level) << line;
        }
    }
    EXPECT_EQ(cli({"generate", "--level", "impossible"}).status, 2);
    // --level and --grade exclude each other, even when both values are valid.
    EXPECT_EQ(cli({"generate", "--level", "easy", "--grade", "singles"}).status, 2);
}

// A scratch folder is needed because import writes p.qzl there for hint to read; each case writes
// the same name again.
class HintCommand : public test::InScratchFolder {};

TEST_F(HintCommand, NoSolutionAndSeveralSolutionsSayWhy) {
    // Fills r9c8 and r9c9, and the next line fills r6c1. That leaves 81 - 4 = 77 cells solved, the
    // number the hint reports.
    std::string rectangle = kTwo.substr(0, 79) + "82";
    rectangle[45] = '1';  // r6c1: only the four cells of the rectangle stay open
    for (const auto& [puzzle, said] : std::vector<std::pair<std::string, std::string>>{
             {kNone, "no solution: the placed digits and the marks leave no way to finish the board\n"},
             {rectangle, "no sound step left: the board has several solutions; 77 of 81 cells are solved\n"},
             {kTop95First, "r6c2 = 4: hidden single, the only place for 4 in column 2\n"},
         }) {
        ASSERT_EQ(cli({"import", puzzle, "p.qzl"}).status, 0);
        const Ran hint = cli({"hint", "p.qzl"});
        // Having no step to offer is an answer and not an error, so the status is 0 in all three
        // cases.
        EXPECT_EQ(hint.status, 0);
        EXPECT_EQ(hint.out, said);
    }
}

}  // namespace
}  // namespace gw
