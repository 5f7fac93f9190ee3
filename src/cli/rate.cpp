// SPDX-License-Identifier: GPL-3.0-or-later
// rate: the grade of every puzzle of a collection, in input order whatever the jobs.
#include "cli/gradecommands.h"
#include "cli/inorder.h"
#include "formats/puzzletext.h"
#include "grade/grade.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <ostream>

namespace gw {
namespace {

using namespace gradecli;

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
        return line + item.complaint + '\n';
    }
    const Rating& r = item.rating;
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
    std::array<std::int64_t, 6> byGrade{};
    std::int64_t malformed = 0;
};

// "top95.txt: 95 puzzles: singles 0, subsets 12, trials 70, beyond 13, several 0, none 0"
std::string summaryLine(const std::string& name, const RateSummary& sum) {
    std::string line = name + ": " + std::to_string(sum.puzzles) + (sum.puzzles == 1 ? " puzzle: " : " puzzles: ");
    constexpr Grade order[] = {Grade::Singles, Grade::Subsets, Grade::Trials, Grade::Beyond, Grade::Several, Grade::None};
    for (const Grade g : order)
        line += std::string(g == Grade::Singles ? "" : ", ") + std::string(gradeName(g)) + " " +
                std::to_string(sum.byGrade[std::size_t(g)]);
    if (sum.malformed) line += ", malformed " + std::to_string(sum.malformed);
    return line + '\n';
}

}  // namespace

int rateCommand(const std::vector<std::string>& args, CommandIo& io) {
    int status = 0;
    try {
        int jobs = defaultJobs();
        std::vector<std::string> files;
        for (std::size_t i = 0; i < args.size(); ++i) {
            std::string value;
            if (optionValue(args, i, "--jobs", value)) {
                jobs = int(numberArg("--jobs", value, 1, kMostJobs));
            } else if (args[i].size() > 2 && args[i].starts_with("--")) {
                throw Refusal{"unknown option '" + shown(args[i]) + "' for rate (see gridwinkle-cli --help)"};
            } else {
                files.push_back(args[i]);
            }
        }
        if (files.empty()) throw Refusal{"usage: gridwinkle-cli rate [--jobs N] FILE..."};

        for (const std::string& file : files) {
            std::string error;
            const std::unique_ptr<ByteSource> source = io.open(file, error);
            if (!source) {
                status = refuse(io, Refusal{error});
                continue;
            }
            CollectionReader reader(*source);
            RateSummary sum;
            std::int64_t number = 0;
            runInOrder<RateItem>(
                jobs,
                [&](RateItem& item, bool& skip) {
                    const std::vector<TextLine>* lines = reader.next();
                    if (!lines) return false;
                    item = RateItem();
                    item.number = ++number;
                    Parsed parsed;
                    ParseError why;
                    if (parsePuzzle(*lines, std::nullopt, parsed, why)) {
                        item.puzzle = parsed.puzzle;
                    } else {
                        item.malformed = true;
                        item.complaint = why.describe();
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
                    io.out << rateLine(item);
                });
            const std::string name = file == "-" ? "standard input" : file;
            io.out << summaryLine(name, sum);
            if (!source->error().empty())
                status = refuse(io, Refusal{source->error() + "; the rest is not read"});
            else if (reader.tooLong())
                status = refuse(io, Refusal{(file == "-" ? name : "\"" + name + "\"") + ", " + reader.tooLong()->describe() +
                                            "; the rest is not read"});
        }
    } catch (const Refusal& refusal) {
        return refuse(io, refusal);
    }
    return status;
}

}  // namespace gw
