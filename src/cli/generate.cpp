// SPDX-License-Identifier: GPL-3.0-or-later
// generate: new puzzles of a grade, one line each, the same for a seed whatever the jobs.
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/gradeargs.h"
#include "cli/inorder.h"
#include "formats/puzzlewriter.h"
#include "grade/generate.h"
#include "ladder/levels.h"

#include <limits>
#include <optional>
#include <ostream>

namespace gw {
namespace {

// Turns the command line into a request and a seed, then makes the puzzles on several threads and
// prints them in order. The reading step only hands out indexes, the work step makes a puzzle from
// request, seed and index and stores its text in the item, and the last step prints that text.
// Since nothing else goes into a puzzle, neither the thread that makes it nor the total count
// changes it. The seed must therefore be settled before the run starts.
struct GenerateItem {
    std::uint64_t index = 0;
    std::string line;
};

}  // namespace

extern const std::string_view kGenerateHelp = R"(  generate --grade G [--count N] [--seed S] [--symmetric] [--jobs N]
  generate --level L [--count N] [--seed S] [--symmetric] [--jobs N]
      Prints N new puzzles (default 1) of grade G (singles, subsets, trials or
      beyond; see rate), or of level L by the ladder (easy, medium, hard, expert or
      extreme; see steps), in the line format, one per line. Each has exactly one
      solution and is minimal: no given can go without a second solution appearing.
      With --symmetric the givens are symmetric under a half turn and no such pair
      can go. S (0 to 18446744073709551615) names the puzzles: the same S gives the
      same puzzles on every platform and for any --jobs, and puzzle i is the same
      for any N. Without --seed one is chosen and told on stderr
      ("gridwinkle-cli: made with --seed S"). Extreme is rare and may take
      minutes; beyond is rare (about one made puzzle
      in 300, one in 1300 symmetric): it takes seconds where the others take
      milliseconds.
      --jobs N    make N puzzles at once (default: one per processor core)
)";

// Parses its own arguments in one loop instead of calling takeOptions. A repeated option overrides
// the earlier one, and conflicts between options are checked only after the loop, so their order
// does not matter.
int runGenerate(Invocation& invocation) {
    const std::vector<std::string> args(invocation.args.begin() + 1, invocation.args.end());
    std::ostream& out = invocation.out;
    {
        std::optional<Grade> grade;
        std::optional<ladder::Level> level;
        std::uint64_t count = 1;
        std::optional<std::uint64_t> seed;
        bool symmetric = false;
        int jobs = defaultJobs();
        // optionValue moves i past a value given as a separate argument, so the loop's own ++i
        // then lands on the next option.
        for (std::size_t i = 0; i < args.size(); ++i) {
            std::string value;
            if (optionValue(args, i, "--grade", value)) {
                grade = gradeNamed(value);
                // A known name is not enough: grades ordered below Singles are refused with the
                // same message.
                if (!grade || *grade < Grade::Singles)
                    throw BadInput("unknown grade '" + shownArg(value) + "': it is singles, subsets, trials or beyond");
            } else if (optionValue(args, i, "--level", value)) {
                level = ladder::levelNamed(value);
                if (!level)
                    throw BadInput("unknown level '" + shownArg(value) + "': it is easy, medium, hard, expert or extreme");
            } else if (optionValue(args, i, "--count", value)) {
                count = numberArg("--count", value, 1, 1000000000);
            } else if (optionValue(args, i, "--seed", value)) {
                seed = numberArg("--seed", value, 0, std::numeric_limits<std::uint64_t>::max());
            } else if (optionValue(args, i, "--jobs", value)) {
                jobs = int(numberArg("--jobs", value, 1, kMostJobs));
            } else if (args[i] == "--symmetric") {
                // Takes no value, so "--symmetric=1" does not match here and is refused as an
                // unknown option.
                symmetric = true;
            } else if (args[i].size() > 2 && args[i].starts_with("--")) {
                throw BadInput("unknown option '" + shownArg(args[i]) + "' for generate (see gridwinkle-cli --help)");
            } else {
                // Reached by a bare "--", a single-dash argument or a plain word, since the
                // command takes no positional arguments.
                throw BadInput("usage: gridwinkle-cli " + std::string(invocation.command.usage));
            }
        }
        if (grade && level) throw BadInput("generate takes --grade or --level, not both");
        if (!grade && !level)
            throw BadInput("generate needs --grade singles, subsets, trials or beyond");
        if (!seed) {
            // Told and flushed before any puzzle is made, so the run can be repeated even if it is
            // stopped halfway.
            seed = freshSeed();
            invocation.err << "gridwinkle-cli: made with --seed " << *seed << '\n';
            invocation.err.flush();
        }
        // Both requests are built, but only the one for the option given is used; the fallback
        // values just fill the other.
        const GenerateRequest request{grade.value_or(Grade::Singles), symmetric};
        const ladder::LevelRequest levelRequest{level.value_or(ladder::Level::Easy), symmetric};
        std::uint64_t next = 0;
        runInOrder<GenerateItem>(
            int(std::min<std::uint64_t>(std::uint64_t(jobs), count)),
            [&](GenerateItem& item, bool&) {
                // runInOrder calls this step on the calling thread only, so `next` needs no lock.
                // With count 3 it hands out 0, 1 and 2, then ends the run.
                if (next == count) return false;
                item.index = next++;
                return true;
            },
            [&](GenerateItem& item) {
                // Runs on several threads at once, so it writes only to its own item and merely
                // reads the shared requests and seed.
                item.line = writePuzzle(level ? ladder::generateLevel(levelRequest, *seed, item.index)->puzzle
                                              : generatePuzzle(request, *seed, item.index)->puzzle,
                                        Format::Line);
            },
            [&](const GenerateItem& item) { out << item.line; });
    }
    return 0;
}

}  // namespace gw
