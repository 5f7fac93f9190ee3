// SPDX-License-Identifier: GPL-3.0-or-later
// generate: new puzzles of a grade, one line each, the same for a seed whatever the jobs.
#include "cli/gradecommands.h"
#include "cli/inorder.h"
#include "formats/puzzlewriter.h"
#include "grade/generate.h"

#include <limits>
#include <optional>
#include <ostream>

namespace gw {
namespace {

using namespace gradecli;

struct GenerateItem {
    std::uint64_t index = 0;
    std::string line;
};

}  // namespace

int generateCommand(const std::vector<std::string>& args, CommandIo& io) {
    try {
        std::optional<Grade> grade;
        std::uint64_t count = 1;
        std::optional<std::uint64_t> seed;
        bool symmetric = false;
        int jobs = defaultJobs();
        for (std::size_t i = 0; i < args.size(); ++i) {
            std::string value;
            if (optionValue(args, i, "--grade", value)) {
                grade = gradeNamed(value);
                if (!grade || *grade < Grade::Singles)
                    throw Refusal{"unknown grade '" + shown(value) + "': it is singles, subsets, trials or beyond"};
            } else if (optionValue(args, i, "--count", value)) {
                count = numberArg("--count", value, 1, 1000000000);
            } else if (optionValue(args, i, "--seed", value)) {
                seed = numberArg("--seed", value, 0, std::numeric_limits<std::uint64_t>::max());
            } else if (optionValue(args, i, "--jobs", value)) {
                jobs = int(numberArg("--jobs", value, 1, kMostJobs));
            } else if (args[i] == "--symmetric") {
                symmetric = true;
            } else if (args[i].size() > 2 && args[i].starts_with("--")) {
                throw Refusal{"unknown option '" + shown(args[i]) + "' for generate (see gridwinkle-cli --help)"};
            } else {
                throw Refusal{"usage: gridwinkle-cli generate --grade G [--count N] [--seed S] [--symmetric] [--jobs N]"};
            }
        }
        if (!grade) throw Refusal{"generate needs --grade singles, subsets, trials or beyond"};
        if (!seed) {
            seed = freshSeed();
            io.err << "gridwinkle-cli: made with --seed " << *seed << '\n';
            io.err.flush();
        }
        const GenerateRequest request{*grade, symmetric};
        std::uint64_t next = 0;
        runInOrder<GenerateItem>(
            int(std::min<std::uint64_t>(std::uint64_t(jobs), count)),
            [&](GenerateItem& item, bool&) {
                if (next == count) return false;
                item.index = next++;
                return true;
            },
            [&](GenerateItem& item) { item.line = writePuzzle(generatePuzzle(request, *seed, item.index)->puzzle, Format::Line); },
            [&](const GenerateItem& item) { io.out << item.line; });
    } catch (const Refusal& refusal) {
        return refuse(io, refusal);
    }
    return 0;
}

}  // namespace gw
