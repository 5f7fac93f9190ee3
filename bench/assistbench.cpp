// SPDX-License-Identifier: GPL-3.0-or-later
// How long Check and Hint take on the public puzzle sets: Check on each puzzle's givens
// and with one wrong digit planted, which sends it looking for the suspect digits; Hint
// on the givens.
#include "assist/boards.h"
#include "solver/check.h"
#include "solver/exactsolver.h"
#include "solver/hint.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kUsage = R"(Usage: gridwinkle-assist-bench [OPTION]...

Times Check on every puzzle of each set: on the board with its givens placed, and on
the same board with one wrong digit placed (the first open cell in reading order that
has a candidate other than its solution digit takes the lowest such candidate); and
Hint on the board with its givens placed; each the fastest of --repeat runs. Prints
per set the median, the 90th percentile and the worst per puzzle, the last line of
each set being
"SET <name> check_median_ms=<x> wrong_digit_median_ms=<y> hint_median_ms=<z>".

Options:
  --puzzles DIR     folder of the *.txt puzzle sets (default: the shared puzzle folder)
  --sets A,B,...    only these sets (file names without .txt; default: every set)
  --repeat N        runs per board, the fastest kept (default 5)
)";

// An empty `sets` stands for every set in the folder, which main then lists itself. `repeat` is at
// least 1 once main has read the arguments, and the timing functions lean on that.
struct Options {
    std::string puzzles = GW_PUZZLE_DIR;
    std::vector<std::string> sets;
    int repeat = 5;
};

// The fastest of `repeat` Check runs on the board, in seconds.
double timeCheck(const gw::Board& board, int repeat, gw::CheckReport& report) {
    // The 0 is only a placeholder: run 0 replaces it whatever it took, and later runs replace it
    // only when faster. With `repeat` at 0 the loop would not run and 0 would come back as the
    // time.
    double best = 0;
    for (int i = 0; i < repeat; ++i) {
        const auto start = Clock::now();
        // Each run overwrites the caller's report, so the caller is left with the one from the
        // last run.
        report = gw::checkPosition(board);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        // The minimum is kept because other work on the machine can only add to a run's wall-clock
        // time.
        if (i == 0 || took < best) best = took;
    }
    return best;
}

// The fastest of `repeat` Hint runs on the board, in seconds.
double timeHint(const gw::Board& board, int repeat) {
    double best = 0;
    for (int i = 0; i < repeat; ++i) {
        const auto start = Clock::now();
        const gw::Hint hint = gw::findHint(board);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        // The clock has already been read, so this test is not part of the time. A hint without
        // lines ends the whole program, since its time would say nothing about finding a hint.
        if (hint.lines.empty()) std::abort();
        if (i == 0 || took < best) best = took;
    }
    return best;
}

// Plants the wrong digit described in the usage text; false when the puzzle has no
// single solution to tell a wrong digit by, or no open cell has a wrong candidate.
bool plantWrongDigit(gw::Board& board) {
    // The solver gets the digits alone, not the board's pencil marks: a solved cell is held to its
    // own bit and an open cell gets all nine (0x1FF is nine set bits).
    gw::CellDigits allowed{};
    for (int k = 0; k < gw::kCells; ++k) allowed[k] = board.solved(k) ? board.bigDigitBit(k) : std::uint16_t(0x1FF);
    gw::SolvedGrid solution{};
    // A limit of 2 is enough to tell one solution from several without counting them all. With
    // none or two the board is left untouched.
    if (gw::countSolutions(allowed, 2, &solution) != 1) return false;
    for (int i = 0; i < gw::kCells; ++i) {
        // `i` runs in reading order and `k` is the board's own index for the same cell. `solution`
        // and the marks go by `k`, while place takes the row and column.
        const gw::Index k = gw::cellAt(i / 9, i % 9);
        if (board.solved(k)) continue;
        for (int d = 1; d <= 9; ++d) {
            // The digit must still be marked as a candidate in the cell. If the solution digit is
            // 1 and the marks are 1, 4 and 7, then 1 is passed over, 2 and 3 have no mark, and 4
            // is planted.
            if (d != solution[k] && board.markPresent(gw::markOf(k, d))) {
                // This changes the caller's board, so the runs on the givens must come before the
                // call.
                gw::assist_test::place(board, i / 9, i % 9, d);
                return true;
            }
        }
    }
    return false;
}

// Takes the value at the nearest rank, without interpolation. Ten values with q = 0.9 give 0.9 · 9
// + 0.5 = 8.6, cut to index 8, the ninth smallest. The vector comes by value, so sorting leaves
// the caller's order alone, which runSet needs for its worst indexes. It must not be empty, or
// size() − 1 would wrap around.
double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::size_t(q * double(v.size() - 1) + 0.5)];
}

// Takes seconds and gives milliseconds with four decimals: 0.0015 becomes "1.5000".
std::string ms(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", seconds * 1e3);
    return text;
}

void runSet(const std::string& name, const std::vector<std::string>& puzzles, const Options& options) {
    // `givens` and `hints` get one entry per puzzle, so their indexes are puzzle numbers. `wrong`
    // grows only when a digit could be planted, so its indexes can fall behind.
    std::vector<double> givens, wrong, hints;
    std::size_t worst = 0, worstWrong = 0, worstHint = 0;
    int mistakesFound = 0;
    for (std::size_t n = 0; n < puzzles.size(); ++n) {
        gw::Board board = gw::assist_test::boardOf(puzzles[n]);
        gw::CheckReport report;
        givens.push_back(timeCheck(board, options.repeat, report));
        // For the first puzzle this compares the entry with itself and leaves `worst` at 0. Of
        // equal times the earliest puzzle stays the worst.
        if (givens.back() > givens[worst]) worst = n;
        hints.push_back(timeHint(board, options.repeat));
        if (hints.back() > hints[worstHint]) worstHint = n;
        if (!plantWrongDigit(board)) continue;
        wrong.push_back(timeCheck(board, options.repeat, report));
        // This is an index into `wrong`, not a puzzle number, which is why the wrong-digit line is
        // printed without a "#".
        if (wrong.back() > wrong[worstWrong]) worstWrong = wrong.size() - 1;
        // `report` now holds the check of the planted board, as the second timeCheck has
        // overwritten the one for the givens.
        mistakesFound += !report.ok();
    }
    std::cout << name << ": " << puzzles.size() << " puzzles\n";
    std::cout << "  check, givens:      median " << ms(quantile(givens, 0.5)) << " ms, p90 " << ms(quantile(givens, 0.9))
              << " ms, worst " << ms(givens[worst]) << " ms (#" << worst + 1 << ")\n";
    // quantile and the worst lookup both need at least one entry, and a set may have no puzzle
    // that a wrong digit could be planted in.
    if (!wrong.empty())
        std::cout << "  check, wrong digit: median " << ms(quantile(wrong, 0.5)) << " ms, p90 "
                  << ms(quantile(wrong, 0.9)) << " ms, worst " << ms(wrong[worstWrong]) << " ms; " << mistakesFound
                  << " of " << wrong.size() << " called a mistake\n";
    std::cout << "  hint, givens:       median " << ms(quantile(hints, 0.5)) << " ms, p90 " << ms(quantile(hints, 0.9))
              << " ms, worst " << ms(hints[worstHint]) << " ms (#" << worstHint + 1 << ")\n";
    std::cout << "SET " << name << " check_median_ms=" << ms(quantile(givens, 0.5))
              << " wrong_digit_median_ms=" << (wrong.empty() ? "n/a" : ms(quantile(wrong, 0.5)))
              << " hint_median_ms=" << ms(quantile(hints, 0.5)) << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last fails its own branch and ends up reported as
        // an unknown argument.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--puzzles" && hasValue) {
            options.puzzles = argv[++i];
        } else if (arg == "--sets" && hasValue) {
            std::string list = argv[++i];
            // Without a further comma, find gives npos and the minimum turns that into the end of
            // the list. For "A,B" the pieces start at 0 and 2, then `at` becomes 4, past the size
            // of 3, and the loop ends.
            for (std::size_t at = 0; at <= list.size();) {
                const std::size_t comma = std::min(list.find(',', at), list.size());
                options.sets.push_back(list.substr(at, comma - at));
                at = comma + 1;
            }
        } else if (arg == "--repeat" && hasValue) {
            // atoi gives 0 for text that is no number, so such a value means one run.
            options.repeat = std::max(1, std::atoi(argv[++i]));
        } else {
            std::cerr << "gridwinkle-assist-bench: unknown argument '" << arg << "'\n" << kUsage;
            return 2;
        }
    }
    std::vector<std::string> sets = options.sets;
    if (sets.empty()) {
        for (const auto& entry : std::filesystem::directory_iterator(options.puzzles)) {
            const std::string file = entry.path().filename().string();
            // Files ending in ".solutions.txt" sit in the same folder but are not puzzle sets. The
            // 4 characters cut off are ".txt".
            if (file.ends_with(".txt") && !file.ends_with(".solutions.txt")) sets.push_back(file.substr(0, file.size() - 4));
        }
        // The directory iterator promises no order, so sorting keeps the output in the same order
        // from run to run.
        std::sort(sets.begin(), sets.end());
    }
    for (const std::string& set : sets) {
        std::vector<std::string> puzzles;
        std::ifstream in(std::filesystem::path(options.puzzles) / (set + ".txt"));
        // Shorter lines are skipped, and whatever follows the first 81 characters, such as a
        // carriage return, is cut off.
        for (std::string line; std::getline(in, line);)
            if (line.size() >= 81) puzzles.push_back(line.substr(0, 81));
        // A file that cannot be opened yields no lines and ends here too. runSet relies on this
        // test, as its quantiles need at least one puzzle.
        if (puzzles.empty()) {
            std::cerr << "gridwinkle-assist-bench: no puzzles in set '" << set << "'\n";
            return 2;
        }
        runSet(set, puzzles, options);
    }
    return 0;
}
