// SPDX-License-Identifier: GPL-3.0-or-later
// The ladder on the public puzzle sets: how many are solved, their levels and hardest
// techniques, the time of a whole path per puzzle, the time of Hint at every position of
// those paths, and how fast generate makes puzzles of each level.
#include "grade/generate.h"
#include "ladder/advice.h"
#include "ladder/ladder.h"
#include "ladder/levels.h"
#include "formats/puzzletext.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <time.h>

namespace {

// Time is the thread's own processor time, so that a busy machine slows the figures as
// little as it can.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    // Joins seconds and nanoseconds into one count: 2 s and 5 ns give 2000000005. The widening to
    // 64 bits comes before the multiplication, which would overflow a 32-bit type. Time spent
    // waiting, or in other threads, does not show in the difference of two readings.
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};
using namespace gw::ladder;

const char* const kUsage = R"(Usage: gridwinkle-ladder-bench [OPTION]...

Walks the ladder over every puzzle of each set, one core (times are the thread's
processor time), and prints per set: how many
puzzles end solved, several, none or inconsistent; the levels; the hardest techniques
met and how often; the time of a whole path per puzzle (median, 95th percentile,
worst); and, with --hints, the time of the next step at every position of every path
(median, 99th percentile, worst). With --generate S, makes puzzles of each level for S
seconds each and prints puzzles per second. The last line of each set is
"SET <name> solved=<n>/<all> path_median_ms=<x> path_p95_ms=<y>".

Options:
  --puzzles DIR     folder of the *.txt puzzle sets (default: the repository's)
  --sets A,B,...    only these sets (file names without .txt; default: every set)
  --hints           time the next step at every position of the paths too
  --generate S      time generate --level for S seconds per level
)";

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Gives the value at the nearest rank: 20 values with p = 0.95 give 0.95 · 19 + 0.5 = 18.55, cut
// to index 18, and p = 1 gives the largest. An empty list gives 0, so a set without readable
// puzzles still prints its lines. The list is a copy, so sorting it does not disturb the caller's.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

// A file that cannot be opened gives an empty list, not an error. Characters after the first 81
// are dropped and shorter lines skipped.
std::vector<std::string> readSet(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line))
        if (line.size() >= 81) out.push_back(line.substr(0, 81));
    return out;
}

void benchSet(const std::string& name, const std::vector<std::string>& puzzles, bool hints) {
    std::vector<double> paths, hintTimes;
    // The maps sort by name, so the counts are printed alphabetically and not by frequency or
    // difficulty.
    std::map<std::string, int> results, levels, hardest;
    for (const std::string& text : puzzles) {
        gw::Puzzle puzzle;
        // A line that does not parse adds no time and no result, yet it stays in puzzles.size(),
        // the total behind "solved=".
        if (!gw::parsePuzzleString(text, puzzle)) continue;
        const Grid grid = gridOfPuzzle(puzzle);
        const auto start = Clock::now();
        const std::optional<Path> path = solvePath(grid);
        paths.push_back(ms(Clock::now() - start));
        ++results[std::string(resultName(path->result))];
        // Levels and hardest techniques are counted for solved puzzles only, so their sums can be
        // smaller than the number of paths.
        if (path->result == Result::Solved) {
            ++levels[std::string(levelName(path->level()))];
            ++hardest[std::string(path->hardest)];
        }
        if (!hints) continue;
        // Hint at each position: the survey and the next step, as Hint makes them.
        Grid at = grid;
        // `at` is the position before `step`. A path of n steps thus gives n times, and the
        // position after the last step is not timed.
        for (const Step& step : path->steps) {
            const auto begin = Clock::now();
            // The survey belongs to the measured time, since nextStep is given its findings.
            const Survey found = survey(at);
            Context context;
            context.unique = found.state == Result::Solved;
            // The context only points into `found`, so `found` has to live until nextStep has
            // returned.
            context.possible = &found.possible;
            (void)nextStep(at, context);
            hintTimes.push_back(ms(Clock::now() - begin));
            // The step recorded in the path is applied, not the one nextStep has just found, so
            // the walk stays on the path. It comes after the clock is read and so costs no
            // measured time.
            applyStep(at, step);
        }
    }
    std::printf("%s: %zu puzzles\n", name.c_str(), puzzles.size());
    std::printf("  results:");
    for (const auto& [k, v] : results) std::printf(" %s %d", k.c_str(), v);
    std::printf("\n  levels:");
    for (const auto& [k, v] : levels) std::printf(" %s %d", k.c_str(), v);
    std::printf("\n  hardest:");
    for (const auto& [k, v] : hardest) std::printf(" %s %d", k.c_str(), v);
    std::printf("\n  path ms: median %.2f, p95 %.2f, worst %.2f\n", percentile(paths, 0.5), percentile(paths, 0.95),
                percentile(paths, 1.0));
    if (hints)
        std::printf("  hint ms over %zu positions: median %.3f, p99 %.2f, worst %.2f\n", hintTimes.size(),
                    percentile(hintTimes, 0.5), percentile(hintTimes, 0.99), percentile(hintTimes, 1.0));
    // If no puzzle was solved, the lookup adds a "solved" entry of 0. That does not show in the
    // results line, which has already been printed.
    std::printf("SET %s solved=%d/%zu path_median_ms=%.2f path_p95_ms=%.2f\n", name.c_str(), results["solved"],
                puzzles.size(), percentile(paths, 0.5), percentile(paths, 0.95));
    // Makes each set's figures appear as soon as it is done, even when the output goes to a file
    // or a pipe.
    std::fflush(stdout);
}

void benchGenerate(double seconds) {
    // Relies on the levels being numbered without gaps from 0, with Extreme as the last one to
    // time.
    for (int l = 0; l <= int(Level::Extreme); ++l) {
        const auto start = Clock::now();
        int made = 0;
        std::uint64_t index = 0;
        // The time is looked at only between attempts, so a long attempt can run past the limit.
        // The rate is therefore worked out from `took`, not from `seconds`.
        while (ms(Clock::now() - start) < seconds * 1000) {
            // The index moves on after failed attempts too, so no attempt is repeated. It starts
            // from 0 at every level, so a longer run goes through the same indexes and then
            // further ones.
            if (generateLevel({Level(l), false}, 20261218, index++)) ++made;
        }
        const double took = ms(Clock::now() - start) / 1000;
        std::printf("generate --level %s: %d puzzles in %.1f s, %.3f per second\n", std::string(levelName(Level(l))).c_str(),
                    made, took, made / took);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir = GW_PUZZLE_DIR;
    std::vector<std::string> sets;
    bool hints = false;
    double generateSeconds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--puzzles" && i + 1 < argc) {
            dir = argv[++i];
        } else if (a == "--sets" && i + 1 < argc) {
            std::string list = argv[++i];
            // npos serves as the end mark: when no comma follows, substr takes the rest and `p`
            // becomes npos. For "A,B" the pieces start at 0 and 2.
            for (std::size_t p = 0; p != std::string::npos;) {
                const std::size_t comma = list.find(',', p);
                sets.push_back(list.substr(p, comma == std::string::npos ? comma : comma - p));
                p = comma == std::string::npos ? comma : comma + 1;
            }
        } else if (a == "--hints") {
            hints = true;
        } else if (a == "--generate" && i + 1 < argc) {
            generateSeconds = std::atof(argv[++i]);
        } else {
            // An unknown argument and an option without its value both end here, with the usage on
            // stderr and status 2; --help prints it on stdout and returns 0.
            std::fputs(kUsage, a == "--help" ? stdout : stderr);
            return a == "--help" ? 0 : 2;
        }
    }
    if (sets.empty()) {
        // Any .txt file with "solutions" somewhere in its name is left out. Names given with
        // --sets do not go through this test.
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".txt" && entry.path().stem().string().find("solutions") == std::string::npos)
                sets.push_back(entry.path().stem().string());
        std::sort(sets.begin(), sets.end());
    }
    for (const std::string& set : sets) benchSet(set, readSet(dir / (set + ".txt")), hints);
    // The generator is timed after all sets, and only on request: the default of 0, which atof
    // also returns for text that is no number, skips it.
    if (generateSeconds > 0) benchGenerate(generateSeconds);
    return 0;
}
