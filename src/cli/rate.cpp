// SPDX-License-Identifier: GPL-3.0-or-later
// rate: the grade of every puzzle of a collection, in input order whatever the jobs.
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/gradeargs.h"
#include "cli/inorder.h"
#include "formats/puzzletext.h"
#include "grade/grade.h"
#include "snapshot/bytesource.h"
#include "snapshot/messagetext.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <ostream>

namespace gw {
namespace {

// Grades collections puzzle by puzzle and prints the results in input order. For each file,
// runInOrder gets three callbacks that hand a RateItem on: the first reads and parses the next
// puzzle, the second rates it, and the third counts it in the file's RateSummary and prints its
// line. A malformed puzzle skips the rating but still takes its number and its line. A file that
// cannot be opened is reported and passed over, and the exit status remembers it.
struct RateItem {
    std::int64_t number = 0;
    bool malformed = false;
    std::string complaint;
    Puzzle puzzle;
    Rating rating;
};

// "     7  trials   hidden 41  naked 12  subsets   3  trials   4"; none and several
// alone, as Think does not run on them.
std::string rateLine(const RateItem& item) {
    char line[160];
    if (item.malformed) {
        std::snprintf(line, sizeof line, "%6" PRId64 "  malformed: ", item.number);
        // The complaint is appended as a string, not formatted into the buffer, so its length is
        // not bound by the buffer's size.
        return line + item.complaint + '\n';
    }
    const Rating& r = item.rating;
    // Copied into a string so that %s gets text with a terminating null.
    const std::string name(gradeName(r.grade));
    if (r.grade == Grade::None || r.grade == Grade::Several)
        std::snprintf(line, sizeof line, "%6" PRId64 "  %s\n", item.number, name.c_str());
    else
        std::snprintf(line, sizeof line, "%6" PRId64 "  %-7s  hidden %2d  naked %2d  subsets %3d  trials %3d\n",
                      item.number, name.c_str(), r.hiddenSingles, r.nakedSingles, r.subsets, r.trials);
    return line;
}

struct RateSummary {
    std::int64_t puzzles = 0;
    // Indexed by the number of the Grade. Malformed puzzles have no grade and are counted apart,
    // so puzzles is the sum of these six and malformed.
    std::array<std::int64_t, 6> byGrade{};
    std::int64_t malformed = 0;
};

// "top95.txt: 95 puzzles: singles 0, subsets 12, trials 70, beyond 13, several 0, none 0"
std::string summaryLine(const std::string& name, const RateSummary& sum) {
    std::string line = name + ": " + std::to_string(sum.puzzles) + (sum.puzzles == 1 ? " puzzle: " : " puzzles: ");
    // The order of the printed line is fixed here, whatever the numbers of the enumerators, which
    // only pick the counter. Singles comes first and so is the one without a comma before it.
    constexpr Grade order[] = {Grade::Singles, Grade::Subsets, Grade::Trials, Grade::Beyond, Grade::Several, Grade::None};
    for (const Grade g : order)
        line += std::string(g == Grade::Singles ? "" : ", ") + std::string(gradeName(g)) + " " +
                std::to_string(sum.byGrade[std::size_t(g)]);
    if (sum.malformed) line += ", malformed " + std::to_string(sum.malformed);
    return line + '\n';
}

}  // namespace

extern const std::string_view kRateHelp = R"(  rate [--jobs N] FILE...
      Grades every puzzle of each collection ("-" for standard input), read as batch
      reads them, on its starting board with its digits placed (and, for the marks
      and sukaku formats, each open cell held to its marks). The grade is the first
      of these that holds: none or several (no solution, or more than one, counted
      exactly); singles (hidden and naked singles alone solve every cell); subsets
      (Think without trials solves it); trials (Think with its one level of trial
      solves it); beyond (Think stops with cells open). One line per puzzle: its
      number in 6 columns, two blanks, the grade in 7 columns, then what Think took
      until every cell was solved (for beyond, until it stopped), nothing inside a
      trial counted:
        "     1  subsets  hidden 48  naked 16  subsets  19  trials   0"
      (hidden singles, naked singles, naked subsets that removed marks, digits
      tried); none and several stand alone, a malformed puzzle gets batch's line.
      After each collection: "NAME: N puzzles: singles A, subsets B, trials C,
      beyond D, several E, none F" and ", malformed G" when there are any.
      --jobs N    grade N puzzles at once (default: one per processor core); the
                  lines come in input order all the same
)";

int runRate(Invocation& invocation) {
    const std::vector<std::string>& args = invocation.args;
    std::ostream& out = invocation.out;
    int status = 0;
    // Flushing first puts the message after the lines already printed when both streams go to one
    // terminal. The status is only noted, not returned, so the remaining files are still graded.
    const auto complain = [&](const std::string& error) {
        out.flush();
        invocation.err << "gridwinkle-cli: " << oneLine(error) << '\n';
        status = 2;
    };
    int jobs = defaultJobs();
    std::vector<std::string> files;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string value;
        if (optionValue(args, i, "--jobs", value)) {
            jobs = int(numberArg("--jobs", value, 1, kMostJobs));
        } else if (args[i].size() > 2 && args[i].starts_with("--")) {
            throw BadInput("unknown option '" + shownArg(args[i]) + "' for rate (see gridwinkle-cli --help)");
        } else {
            // A lone "-" lands here as standard input, and so does "--", since the test above asks
            // for more than two characters.
            files.push_back(args[i]);
        }
    }
    // All arguments have been checked by now, so a bad option after a file name is refused before
    // any file is opened.
    if (files.empty()) throw BadInput("usage: gridwinkle-cli " + std::string(invocation.command.usage));

    for (const std::string& file : files) {
        std::unique_ptr<ByteSource> source;
        if (file == "-") {
            source = standardInput(invocation.in);
        } else {
            auto opened = std::make_unique<FileSource>();
            // An empty text means that the file opened. On failure there is no summary line for
            // this file.
            if (const std::string error = opened->open(file).english(); !error.empty()) {
                complain(error);
                continue;
            }
            source = std::move(opened);
        }
        CollectionReader reader(*source);
        RateSummary sum;
        // Starts again for each file, so the first puzzle of every collection is number 1.
        std::int64_t number = 0;
        runInOrder<RateItem>(
            jobs,
            [&](RateItem& item, bool& skip) {
                const std::vector<TextLine>* lines = reader.next();
                // Returning false tells runInOrder that the collection has ended.
                if (!lines) return false;
                // Starts from a blank item, so a malformed flag or complaint from an earlier
                // puzzle cannot carry over.
                item = RateItem();
                // Counted before parsing, so malformed puzzles use up a number too and the numbers
                // match places in the file.
                item.number = ++number;
                Parsed parsed;
                ParseError why;
                if (parsePuzzle(*lines, std::nullopt, parsed, why)) {
                    item.puzzle = parsed.puzzle;
                } else {
                    item.malformed = true;
                    item.complaint = why.describe();
                    // There is no puzzle to rate. The rating stays at its default, which rateLine
                    // and the counting below avoid by testing malformed first.
                    skip = true;
                }
                return true;
            },
            [](RateItem& item) { item.rating = ratePuzzle(item.puzzle); },
            [&](const RateItem& item) {
                ++sum.puzzles;
                if (item.malformed)
                    ++sum.malformed;
                else
                    ++sum.byGrade[std::size_t(item.rating.grade)];
                out << rateLine(item);
            });
        const std::string name = file == "-" ? "standard input" : file;
        out << summaryLine(name, sum);
        // Checked after the summary, which covers the puzzles read before the input broke off. At
        // most one complaint is made for a file, and a read error goes before an overlong input.
        if (!source->error().empty())
            complain(source->error().english() + "; the rest is not read");
        else if (reader.tooLong())
            complain((file == "-" ? name : quotedPath(name)) + ", " + reader.tooLong()->describe() + "; the rest is not read");
    }
    return status;
}

}  // namespace gw
