// SPDX-License-Identifier: GPL-3.0-or-later
// How long the exact solution count takes per puzzle, on files of puzzles one a line: the
// numbers to set beside other counters timed on the same files. Also writes the
// pencil-mark forms of a collection that it times.
#include "board/geometry.h"
#include "solver/exactsolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kUsage = R"(Usage: gridwinkle-count-bench [OPTION]... FILE...

Counts the solutions of every puzzle of each FILE up to --limit, the fastest of --repeat
runs per puzzle, and prints per file
"FILE: N puzzles, none A, one B, several C; per puzzle median X us, mean Y us, worst Z us".
A line is a puzzle of 81 characters (1-9 a given, anything else an open cell) or a
pencil-mark puzzle of 729 (character 9·c + d − 1 is d when cell c in reading order may
take d, '.' or '0' when not); other lines are skipped.

Options:
  --repeat N            runs per puzzle, the fastest kept (default 5)
  --limit N             count up to N solutions (default 2)
  --marks KIND OUT      instead of timing, write each FILE's puzzles (81 characters) as
                        pencil-mark puzzles to OUT: KIND "singles" holds every open cell
                        to the marks left once the givens' peers lose their digits and
                        naked and hidden singles are placed until none is left; KIND
                        "random" starts from those marks and removes a random third of
                        the marks that the solution does not need, and in every fifth
                        puzzle one mark that it needs (which leaves no solution)
  --seed S              seed of the random marks (default 1)
)";

using Marks = std::array<std::uint16_t, 81>;  // by reading index, bit d − 1 for digit d

// Tries the 729-character form first, because such a line is also long enough to pass for an
// 81-character puzzle. When it returns false, `marks` has not been written.
bool readPuzzle(const std::string& text, Marks& marks) {
    std::string line = text;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // find_first_not_of gives the first foreign character, or npos, which is larger than 729, if
    // there is none. The test therefore covers just the first 729 characters, and text after them
    // does no harm.
    if (line.size() >= 729 && line.find_first_not_of("0123456789.") >= 729) {
        for (int c = 0; c < 81; ++c) {
            marks[c] = 0;
            // A mark counts only if the character is the digit belonging to its place: for cell 2
            // and digit 5 that is character 22, which must be '5'. A different digit there reads
            // as no mark.
            for (int d = 1; d <= 9; ++d)
                if (line[std::size_t(9 * c + d - 1)] == char('0' + d)) marks[c] |= std::uint16_t(1 << (d - 1));
        }
        return true;
    }
    if (line.size() < 81) return false;
    for (int c = 0; c < 81; ++c) {
        const char ch = line[std::size_t(c)];
        // A given '5' becomes the single bit 1 << 4; an open cell gets all nine bits.
        marks[c] = ch >= '1' && ch <= '9' ? std::uint16_t(1 << (ch - '1')) : std::uint16_t(0x1FF);
    }
    return true;
}

// Moves the masks from reading order to the cell order that countSolutions works in.
gw::CellDigits boardCells(const Marks& marks) {
    gw::CellDigits allowed{};
    for (int i = 0; i < 81; ++i) allowed[gw::cellOfReading(i)] = marks[i];
    return allowed;
}

// Equal i / 27 and equal i % 9 / 3 mean the same box: cells 0 and 20 differ in row and column but
// share 0 and 0, so they are peers. A cell is not its own peer, or singles would wipe out the
// digit it has just placed.
bool peers(int i, int j) {
    return i != j && (i / 9 == j / 9 || i % 9 == j % 9 || (i / 27 == j / 27 && i % 9 / 3 == j % 9 / 3));
}

// Placed digits leave their peers; naked and hidden singles are placed until none is left.
void singles(Marks& marks) {
    // Set once a cell's digit has been taken from its peers, so that each placed cell is handled
    // only once.
    std::array<bool, 81> done{};
    // Every further round has either marked a new cell as done or cut a cell down to one digit.
    // Both can happen only a limited number of times, so the loop ends.
    for (bool again = true; again;) {
        again = false;
        for (int i = 0; i < 81; ++i) {
            // A cell with no marks left has no single bit either, so a contradictory puzzle passes
            // through without being placed or repaired.
            if (done[i] || !std::has_single_bit(marks[i])) continue;
            done[i] = again = true;
            for (int j = 0; j < 81; ++j)
                if (peers(i, j)) marks[j] &= std::uint16_t(~marks[i]);
        }
        // Hidden singles are looked for only after a pass that placed nothing, when the digits of
        // all single cells have left their peers.
        if (again) continue;
        // Units 0 to 8 are rows, 9 to 17 columns and 18 to 26 boxes. Cell 40 has box number 40 /
        // 27 · 3 + 4 / 3 = 4 and so belongs to unit 22.
        for (int u = 0; u < 27 && !again; ++u) {
            std::vector<int> unit;
            for (int i = 0; i < 81; ++i)
                if ((u < 9 && i / 9 == u) || (u >= 9 && u < 18 && i % 9 == u - 9) ||
                    (u >= 18 && i / 27 * 3 + i % 9 / 3 == u - 18))
                    unit.push_back(i);
            for (int d = 0; d < 9 && !again; ++d) {
                int place = -1, n = 0;
                for (const int i : unit)
                    if (marks[i] >> d & 1) place = i, ++n;
                // A cell already down to one digit must be left out: it would be found again in
                // every round and `again` would never stay false.
                if (n == 1 && !std::has_single_bit(marks[place])) {
                    marks[place] = std::uint16_t(1 << d);
                    // Ends the search of all units at once, so the new digit leaves its peers
                    // before another hidden single is looked for.
                    again = true;
                }
            }
        }
    }
}

// Writes the 729-character form that readPuzzle reads back. A cell without marks stays nine dots.
std::string markText(const Marks& marks) {
    std::string line(729, '.');
    for (int c = 0; c < 81; ++c)
        for (int d = 1; d <= 9; ++d)
            if (marks[c] >> (d - 1) & 1) line[std::size_t(9 * c + d - 1)] = char('0' + d);
    return line;
}

int writeMarks(const std::string& kind, const std::vector<std::string>& files, const std::string& out, unsigned seed) {
    std::ofstream to(out);
    // One generator serves all files in turn, so the output depends on the seed and on the files
    // and their order.
    std::mt19937 rng(seed);
    // Counts the puzzles written over all files, so the rhythm of every fifth puzzle runs on from
    // one file to the next.
    int n = 0;
    for (const std::string& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            Marks marks;
            // The length limit passes over lines that are already pencil-mark puzzles, while
            // leaving room for some text after the 81 characters.
            if (line.size() > 100 || !readPuzzle(line, marks)) continue;
            singles(marks);
            if (kind == "random") {
                gw::SolvedGrid solution{};
                Marks start;
                // The line is read afresh because singles has already narrowed `marks`; the
                // solution is to come from the givens alone.
                readPuzzle(line, start);
                // The limit of 1 asks just for some solution to protect. A puzzle without one
                // skips the thinning and is written with the marks that singles left.
                if (gw::countSolutions(boardCells(start), 1, &solution) == 1) {
                    for (int c = 0; c < 81; ++c) {
                        const int keep = solution[gw::cellOfReading(c)] - 1;
                        // A random number is drawn only for a mark that is present and is not the
                        // solution digit, so reordering these tests would change the output for a
                        // given seed. The last test keeps a cell from losing its only mark.
                        for (int d = 0; d < 9; ++d)
                            if (d != keep && (marks[c] >> d & 1) && rng() % 3 == 0 && marks[c] != (1u << d))
                                marks[c] &= std::uint16_t(~(1u << d));
                    }
                    // True for n = 4, 9, 14 and so on. The first cell in reading order with more
                    // than one mark loses its solution digit, and a puzzle with single marks
                    // throughout stays as it is.
                    if (n % 5 == 4)
                        for (int c = 0; c < 81; ++c)
                            if (!std::has_single_bit(marks[c])) {
                                marks[c] &= std::uint16_t(~(1u << (solution[gw::cellOfReading(c)] - 1)));
                                break;
                            }
                }
            } else if (kind != "singles") {
                std::cerr << "gridwinkle-count-bench: unknown kind of marks '" << kind << "'\n";
                return 2;
            }
            to << markText(marks) << '\n';
            ++n;
        }
    }
    // The stream turns false when the output could not be opened or a write has failed, and the
    // program then exits with 1.
    return to ? 0 : 1;
}

int timeFile(const std::string& file, int repeat, int limit) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << "gridwinkle-count-bench: cannot read " << file << '\n';
        return 2;
    }
    // All puzzles are read and converted before the first run, so file access and parsing stay out
    // of the times.
    std::vector<gw::CellDigits> puzzles;
    for (std::string line; std::getline(in, line);) {
        Marks marks;
        if (readPuzzle(line, marks)) puzzles.push_back(boardCells(marks));
    }
    if (puzzles.empty()) {
        std::cerr << "gridwinkle-count-bench: no puzzles in " << file << '\n';
        return 2;
    }
    std::vector<double> times;
    std::array<std::size_t, 3> counts{};
    for (const gw::CellDigits& allowed : puzzles) {
        // Larger than any real run, so the first run always replaces it; main keeps `repeat` at 1
        // or more.
        double best = 1e18;
        int n = 0;
        for (int r = 0; r < repeat; ++r) {
            const auto start = Clock::now();
            n = gw::countSolutions(allowed, limit);
            best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        // Slot 2 collects every count from 2 up, so a higher --limit still fits three slots. With
        // --limit 1 the count stops at one, and "one" then means at least one.
        ++counts[std::size_t(std::min(n, 2))];
        times.push_back(best);
    }
    // `times` is copied so that the median and the worst can be read off by position. For an even
    // number of puzzles, size / 2 picks the upper of the two middle times.
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (const double t : times) sum += t;
    std::printf("%s: %zu puzzles, none %zu, one %zu, several %zu; per puzzle median %.2f us, mean %.2f us, worst %.2f us\n",
                file.c_str(), puzzles.size(), counts[0], counts[1], counts[2], sorted[sorted.size() / 2],
                sum / double(times.size()), sorted.back());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int repeat = 5, limit = 2;
    unsigned seed = 1;
    std::string marksKind, marksOut;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--repeat" && i + 1 < argc) {
            repeat = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--limit" && i + 1 < argc) {
            limit = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--seed" && i + 1 < argc) {
            // Text that is no number gives seed 0.
            seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--marks" && i + 2 < argc) {
            marksKind = argv[++i];
            marksOut = argv[++i];
        } else if (arg.starts_with("--")) {
            std::cerr << "gridwinkle-count-bench: unknown argument '" << arg << "'\n" << kUsage;
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // With --marks nothing is timed, and --repeat and --limit have no effect.
    if (!marksKind.empty()) return writeMarks(marksKind, files, marksOut, seed);
    for (const std::string& file : files)
        if (const int status = timeFile(file, repeat, limit)) return status;
    return 0;
}
