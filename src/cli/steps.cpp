// SPDX-License-Identifier: GPL-3.0-or-later
// steps: the ladder's path for every puzzle of a collection, in input order whatever the
// jobs, as lines to read or as JSON objects, one a line.
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/gradeargs.h"
#include "cli/inorder.h"
#include "cli/json.h"
#include "formats/puzzletext.h"
#include "ladder/ladder.h"
#include "snapshot/bytesource.h"
#include "snapshot/messagetext.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <ostream>

namespace gw {
namespace {

using ladder::Path;
using ladder::Result;

// Solves the puzzles of each collection step by step and prints the paths as text or as JSON
// lines. runSteps takes the files in turn and gives runInOrder three callbacks that hand a
// StepsItem on: one reads and parses a puzzle, one solves it and builds its whole output, and one
// counts it and prints that output. A malformed puzzle gets its output while it is read and skips
// the solving. In text mode a summary follows each file.
struct StepsItem {
    std::int64_t number = 0;
    bool malformed = false;
    std::string complaint;
    Puzzle puzzle;
    Path path;
    std::string text;  // what the item prints, made on the worker's thread
};

// One decimal in both output forms, so 8 is written as "8.0" and the scores of the two forms
// agree.
std::string score(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The caller passes the function that names a candidate, so the same code lists placements such as
// "r2c9=2" and removals such as "r1c3-4". An empty list gives "[]", which keeps "place" and
// "remove" present in each step's object.
std::string nameList(const std::vector<int>& candidates, std::string (*name)(int)) {
    std::string out = "[";
    for (std::size_t i = 0; i < candidates.size(); ++i) out += (i ? ", " : "") + jsonString(name(candidates[i]));
    return out + "]";
}

std::string jsonLines(const StepsItem& item) {
    // The opening of every object for this puzzle, left without its closing brace so that each
    // line can add its own keys.
    const std::string puzzle = "{\"puzzle\": " + std::to_string(item.number);
    // The complaint is not part of the object. Only the text form shows it.
    if (item.malformed) return puzzle + ", \"result\": \"malformed\", \"steps\": 0}\n";
    std::string out;
    int n = 0;
    for (const ladder::Step& step : item.path.steps)
        out += puzzle + ", \"step\": " + std::to_string(++n) + ", \"technique\": " + jsonString(step.technique)
               + ", \"score\": " + score(step.score) + ", \"place\": " + nameList(step.place, ladder::placementName)
               + ", \"remove\": " + nameList(step.remove, ladder::removalName) + ", \"text\": " + jsonString(step.words.english())
               + "}\n";
    out += puzzle + ", \"result\": " + jsonString(ladder::resultName(item.path.result))
           + ", \"steps\": " + std::to_string(item.path.steps.size());
    // Without steps there is no hardest technique, so both keys are left out rather than written
    // with empty values.
    if (!item.path.steps.empty())
        out += ", \"hardest\": " + jsonString(item.path.hardest) + ", \"score\": " + score(item.path.score);
    // A level is given to solved puzzles only, which is also how the summary counts them.
    if (item.path.result == Result::Solved) out += ", \"level\": " + jsonString(ladder::levelName(item.path.level()));
    return out + "}\n";
}

// "     1    12. r2c9 = 2: ..." for each step; then "     1  solved  58 steps  hardest
// x-wing 3.2  medium"; a malformed puzzle gets batch's line alone.
std::string textLines(const StepsItem& item) {
    // A 64-bit number takes at most 20 characters, so with the two blanks it fits. Numbers over
    // six digits widen the column and are not cut.
    char head[64];
    std::snprintf(head, sizeof head, "%6" PRId64 "  ", item.number);
    // The parentheses make a std::string first. Without them the line would try to add a char
    // array to a literal, which does not compile.
    if (item.malformed) return head + ("malformed: " + item.complaint) + '\n';
    std::string out;
    int n = 0;
    for (const ladder::Step& step : item.path.steps) {
        char number[16];
        // Steps count from 1 and are padded to four columns, so step 12 gives "  12. ". Even the
        // longest int fits the buffer.
        std::snprintf(number, sizeof number, "%4d. ", ++n);
        out += head + std::string(number) + step.words.english() + '\n';
    }
    const Path& path = item.path;
    out += head + std::string(ladder::resultName(path.result));
    // With no solution, or an inconsistent board, the result's name stands alone here, while the
    // JSON form still gives the number of steps.
    if (path.result == Result::Solved || path.result == Result::Several) {
        out += "  " + std::to_string(path.steps.size()) + (path.steps.size() == 1 ? " step" : " steps");
        if (!path.steps.empty()) out += "  hardest " + std::string(path.hardest) + " " + score(path.score);
        if (path.result == Result::Solved) out += "  " + std::string(ladder::levelName(path.level()));
    }
    return out + '\n';
}

struct StepsSummary {
    std::int64_t puzzles = 0;
    // Indexed by the number of the Result, Malformed included, so these five add up to puzzles.
    std::array<std::int64_t, 5> byResult{};
    // Counts solved puzzles only, so these five add up to the solved entry of byResult.
    std::array<std::int64_t, 5> byLevel{};
};

// "top95.txt: 95 puzzles: solved 95 (easy 0, medium 0, hard 12, expert 40, extreme 43),
// several 0, none 0, inconsistent 0"; ", malformed N" when there are any.
std::string summaryLine(const std::string& name, const StepsSummary& sum) {
    std::string line = name + ": " + std::to_string(sum.puzzles) + (sum.puzzles == 1 ? " puzzle: " : " puzzles: ");
    line += "solved " + std::to_string(sum.byResult[std::size_t(Result::Solved)]) + " (";
    // The index serves both as the Level to be named and as its counter, so the levels appear in
    // the order of their numbers.
    for (std::size_t l = 0; l < sum.byLevel.size(); ++l)
        line += (l ? ", " : "") + std::string(ladder::levelName(ladder::Level(l))) + " " + std::to_string(sum.byLevel[l]);
    line += ")";
    for (const Result r : {Result::Several, Result::None, Result::Inconsistent})
        line += ", " + std::string(ladder::resultName(r)) + " " + std::to_string(sum.byResult[std::size_t(r)]);
    // Shown only when it is not zero, unlike the other results, which are printed even at 0.
    if (const std::int64_t bad = sum.byResult[std::size_t(Result::Malformed)]) line += ", malformed " + std::to_string(bad);
    return line + '\n';
}

}  // namespace

extern const std::string_view kStepsHelp = R"(  steps [--json] [--jobs N] FILE...
      Solves every puzzle of each collection ("-" for standard input), read as rate
      reads them, with the ladder of human techniques: from its starting board, again
      and again the easiest step that makes progress (singles in the order Think
      finds them, then the technique of lowest score) until the board is solved or
      no sound step is left. The board is counted first: with no solution nothing
      runs; with several the uniqueness techniques are left out. A line per step,
      numbered, in the words that Hint shows; then a line with the result (solved,
      several, none or inconsistent), the number of steps, the hardest technique
      with its score, and the level (easy up to 2.3, medium up to 3.4, hard up to
      5.6, expert up to 8.0, extreme above):
        "     1  solved  58 steps  hardest x-wing 3.2  medium"
      A malformed puzzle gets batch's line. After each collection: "NAME: N puzzles:
      solved A (easy .., medium .., hard .., expert .., extreme ..), several B, none
      C, inconsistent D" and ", malformed E" when there are any.
      --json      one JSON object a line instead: each step as {"puzzle": 1, "step":
                  1, "technique": "x-wing", "score": 3.2, "place": ["r2c9=2"],
                  "remove": ["r1c3-4"], "text": "..."} (a placement also takes its
                  digit from its peers, which "remove" does not list), then {"puzzle":
                  1, "result": "solved", "steps": 58, "hardest": "x-wing", "score":
                  3.2, "level": "medium"}; no summary lines
      --jobs N    solve N puzzles at once (default: one per processor core); the
                  lines come in input order all the same
)";

int runSteps(Invocation& invocation) {
    const std::vector<std::string>& args = invocation.args;
    std::ostream& out = invocation.out;
    int status = 0;
    // Output is flushed first so that the message follows the lines it belongs after. The run goes
    // on with the next file and ends with status 2.
    const auto complain = [&](const std::string& error) {
        out.flush();
        invocation.err << "gridwinkle-cli: " << oneLine(error) << '\n';
        status = 2;
    };
    int jobs = defaultJobs();
    bool json = false;
    std::vector<std::string> files;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string value;
        if (optionValue(args, i, "--jobs", value)) {
            jobs = int(numberArg("--jobs", value, 1, kMostJobs));
        } else if (args[i] == "--json") {
            json = true;
        } else if (args[i].size() > 2 && args[i].starts_with("--")) {
            throw BadInput("unknown option '" + shownArg(args[i]) + "' for steps (see gridwinkle-cli --help)");
        } else {
            files.push_back(args[i]);
        }
    }
    // Options may stand after file names, as in "a.txt --json", because all arguments are read
    // before the first file is opened.
    if (files.empty()) throw BadInput("usage: gridwinkle-cli " + std::string(invocation.command.usage));

    for (const std::string& file : files) {
        std::unique_ptr<ByteSource> source;
        if (file == "-") {
            source = standardInput(invocation.in);
        } else {
            auto opened = std::make_unique<FileSource>();
            if (const std::string error = opened->open(file).english(); !error.empty()) {
                complain(error);
                // Skips the summary too, as nothing of this file was read.
                continue;
            }
            source = std::move(opened);
        }
        CollectionReader reader(*source);
        StepsSummary sum;
        // Starts again at 1 for each file, in JSON as well, where the objects do not name their
        // file.
        std::int64_t number = 0;
        runInOrder<StepsItem>(
            jobs,
            [&](StepsItem& item, bool& skip) {
                const std::vector<TextLine>* lines = reader.next();
                if (!lines) return false;
                // Clears whatever the item held before, so no old step, complaint or text can show
                // up under the new number.
                item = StepsItem();
                item.number = ++number;
                Parsed parsed;
                ParseError why;
                if (parsePuzzle(*lines, std::nullopt, parsed, why)) {
                    item.puzzle = parsed.puzzle;
                } else {
                    item.malformed = true;
                    item.complaint = why.describe();
                    // Set by hand because no solving will set it. The summary counts by this
                    // value, so without it the puzzle would be counted under the default result.
                    item.path.result = Result::Malformed;
                    // Made here because the solving callback, which makes the text of other
                    // puzzles, is skipped. It comes after the number, the flag and the complaint,
                    // which the text is built from.
                    item.text = json ? jsonLines(item) : textLines(item);
                    skip = true;
                }
                return true;
            },
            [&](StepsItem& item) {
                item.path = *ladder::solvePath(ladder::gridOfPuzzle(item.puzzle));
                // Comes before the steps are dropped, since both forms are written from them and
                // give their number.
                item.text = json ? jsonLines(item) : textLines(item);
                // The text now holds all that will be printed of the steps, so an item waiting for
                // its turn need not keep them. The rest of the path stays, as the counting below
                // still asks for its result and level.
                item.path.steps.clear();
            },
            [&](const StepsItem& item) {
                ++sum.puzzles;
                ++sum.byResult[std::size_t(item.path.result)];
                // Only a solved puzzle adds to a level, in keeping with the bracket after "solved"
                // in the summary.
                if (item.path.result == Result::Solved) ++sum.byLevel[std::size_t(item.path.level())];
                out << item.text;
            });
        const std::string name = file == "-" ? "standard input" : file;
        // JSON output holds nothing but objects, one a line, so a program can parse each line.
        // Complaints go to the error stream in both forms.
        if (!json) out << summaryLine(name, sum);
        // A read error is reported ahead of an overlong input, and never both. The puzzles before
        // the break have already been printed and counted.
        if (!source->error().empty())
            complain(source->error().english() + "; the rest is not read");
        else if (reader.tooLong())
            complain((file == "-" ? name : quotedPath(name)) + ", " + reader.tooLong()->describe() + "; the rest is not read");
    }
    return status;
}

}  // namespace gw
