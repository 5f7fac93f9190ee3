// SPDX-License-Identifier: GPL-3.0-or-later
// Fish: X-Wing, Swordfish, Jellyfish, and their finned and sashimi forms. A fish of size
// n takes n base lines (rows, or columns) whose cells for a digit all lie in n cover
// lines across them: the cover lines then hold the digit only where they cross the base
// lines. A finned fish has a few base cells outside the cover lines, all in one box (the
// fins); the cells of that box on the cover lines, outside the base lines, lose the digit.
#include "ladder/places.h"
#include "ladder/rungs.h"

#include <array>
#include <bit>
#include <string>

namespace gw::ladder {
namespace {

constexpr std::array<std::string_view, 5> kIds = {"", "", "x-wing", "swordfish", "jellyfish"};
constexpr std::array<double, 5> kScores = {0, 0, 3.2, 3.8, 5.2};
constexpr std::array<double, 5> kFinnedScores = {0, 0, 4.8, 5.0, 5.4};

using Lines = std::array<std::uint16_t, 9>;

int cellAt(bool rows, int line, int across) { return cellAcross(rows, line, across); }
int unitOfLine(bool rows, int line) { return rows ? line : 9 + line; }
int popcount(unsigned bits) { return std::popcount(bits); }

// Chooses `size` of the eligible lines in ascending order, skipping any choice whose
// lines across could no longer make a fish (fits(across) false), and calls
// found(base, across) for each full choice until it answers true.
template <class Fits, class F> struct LinePicker {
    const Lines& lines;
    const std::array<int, 9>& eligible;
    int count;
    int size;
    const Fits& fits;
    F& found;

    bool pick(int from, int depth, std::uint16_t base, std::uint16_t across) const {
        if (depth == size) return found(base, across);
        for (int i = from; i <= count - (size - depth); ++i) {
            const std::uint16_t wider = std::uint16_t(across | lines[eligible[i]]);
            if (!fits(wider)) continue;
            if (pick(i + 1, depth + 1, std::uint16_t(base | (1u << eligible[i])), wider)) return true;
        }
        return false;
    }
};

template <class Fits, class F> bool pickLines(const Lines& lines, int fewest, int most, int size, const Fits& fits, F&& found) {
    std::array<int, 9> eligible{};
    int count = 0;
    for (int line = 0; line < 9; ++line) {
        const int n = popcount(lines[line]);
        if (n >= fewest && n <= most) eligible[count++] = line;
    }
    if (count < size) return false;
    const LinePicker<Fits, F> picker{lines, eligible, count, size, fits, found};
    return picker.pick(0, 0, 0, 0);
}

Words fishName(int size) {
    return size == 2 ? Words{GW_WORDS("Ladder", "X-Wing")}
           : size == 3 ? Words{GW_WORDS("Ladder", "Swordfish")}
                       : Words{GW_WORDS("Ladder", "Jellyfish")};
}

// "rows 2 and 7", "columns 1, 4 and 8" for a mask of line numbers.
Words linesWords(bool rows, std::uint16_t lines) {
    return rows ? Words{GW_WORDS("Ladder", "rows %1"), {digitListWords(lines)}}
                : Words{GW_WORDS("Ladder", "columns %1"), {digitListWords(lines)}};
}

// Fills the pattern of a fish: its base cells on the cover lines, its fins, its lines.
void drawFish(const Lines& lines, int digit, bool rows, std::uint16_t base, std::uint16_t cover, Step& step) {
    step.cells.clear();
    step.marks.clear();
    step.otherMarks.clear();
    step.units.clear();
    for (int line = 0; line < 9; ++line) {
        if (!((base >> line) & 1)) continue;
        for (int across = 0; across < 9; ++across) {
            if (!((lines[line] >> across) & 1)) continue;
            const int k = cellAt(rows, line, across);
            step.cells.push_back(k);
            ((cover >> across) & 1 ? step.marks : step.otherMarks).push_back(candidate(k, digit));
        }
    }
    normalise(step.cells);
    normalise(step.marks);
    normalise(step.otherMarks);
    for (int line = 0; line < 9; ++line)
        if ((base >> line) & 1) step.units.push_back(unitOfLine(rows, line));
    for (int line = 0; line < 9; ++line)
        if ((cover >> line) & 1) step.units.push_back(unitOfLine(!rows, line));
}

bool basicFish(const Grid& grid, int size, Step& step) {
    const Places places(grid);
    for (int d = 1; d <= 9; ++d)
        for (const bool rows : {true, false}) {
            const Lines& lines = places.lines(d, rows);
            const auto found = [&](std::uint16_t base, std::uint16_t cover) {
                if (popcount(cover) != size) return false;
                bool any = false;
                for (int line = 0; line < 9 && !any; ++line)
                    any = !((base >> line) & 1) && (lines[line] & cover);
                if (!any) return false;
                step.remove.clear();
                for (int line = 0; line < 9; ++line) {
                    if ((base >> line) & 1) continue;
                    for (unsigned b = lines[line] & cover; b; b &= b - 1)
                        step.remove.push_back(candidate(cellAt(rows, line, std::countr_zero(b)), d));
                }
                normalise(step.remove);
                step.technique = kIds[size];
                step.score = kScores[size];
                drawFish(lines, d, rows, base, cover, step);
                step.words = eliminationWords({GW_WORDS("Ladder", "%1: %2 in %3 lies only in %4"),
                                               {fishName(size), std::to_string(d), linesWords(rows, base),
                                                linesWords(!rows, cover)}},
                                              step.remove);
                return true;
            };
            const auto fits = [size](std::uint16_t across) { return popcount(across) <= size; };
            if (pickLines(lines, 2, size, size, fits, found)) return true;
        }
    return false;
}

// The finned fish of these base lines with these lines across holding fins, if its fins
// lie in the band's box and it removes something there.
bool fishWithFins(const Lines& lines, int d, bool rows, int size, std::uint16_t base, std::uint16_t all, unsigned fins,
                  unsigned bandMask, unsigned blockMask, Step& step) {
    const std::uint16_t cover = std::uint16_t(all & ~fins);
    // The fins' own lines must lie in the band, and each base line must cross the cover.
    bool sashimi = false;
    for (int line = 0; line < 9; ++line) {
        if (!((base >> line) & 1)) continue;
        if ((lines[line] & fins) && !((bandMask >> line) & 1)) return false;
        const int onCover = popcount(lines[line] & cover);
        if (onCover == 0) return false;
        sashimi = sashimi || onCover == 1;
    }
    // The fins' box: its cells on the cover lines, off the base lines.
    const int band = std::countr_zero(bandMask) / 3;
    step.remove.clear();
    for (int line = 3 * band; line < 3 * band + 3; ++line) {
        if ((base >> line) & 1) continue;
        for (unsigned b = lines[line] & cover & blockMask; b; b &= b - 1)
            step.remove.push_back(candidate(cellAt(rows, line, std::countr_zero(b)), d));
    }
    if (step.remove.empty()) return false;
    normalise(step.remove);
    step.technique = "finned-fish";
    step.score = kFinnedScores[size] + (sashimi ? 0.1 : 0.0);
    drawFish(lines, d, rows, base, cover, step);
    std::vector<int> finCells;
    for (const int c : step.otherMarks) finCells.push_back(cellOf(c));
    const Words name = sashimi ? Words{GW_WORDS("Ladder", "sashimi %1"), {fishName(size)}}
                               : Words{GW_WORDS("Ladder", "finned %1"), {fishName(size)}};
    step.words = eliminationWords({GW_WORDS("Ladder", "%1: %2 in %3 lies only in %4 but for the fins %5"),
                                   {name, std::to_string(d), linesWords(rows, base), linesWords(!rows, cover),
                                    cellListWords(finCells)}},
                                  step.remove);
    return true;
}

bool finnedFish(const Places& places, int size, Step& step) {
    for (int d = 1; d <= 9; ++d)
        for (const bool rows : {true, false}) {
            const Lines& lines = places.lines(d, rows);
            for (int block = 0; block < 3; ++block) {
                // The fins' box lies in this block of the lines across and in some band of
                // the base lines; it must hold the digit on two of its lines at least, a
                // fin's and a target's.
                const unsigned blockMask = 7u << (3 * block);
                unsigned bands = 0;
                for (int band = 0; band < 3; ++band) {
                    int holding = 0;
                    for (int line = 3 * band; line < 3 * band + 3; ++line) holding += (lines[line] & blockMask) != 0;
                    if (holding >= 2) bands |= 1u << band;
                }
                if (!bands) continue;
                // Every line across outside the block is a cover line.
                const auto fits = [&](std::uint16_t across) { return popcount(across & ~blockMask) <= size; };
                const auto found = [&](std::uint16_t base, std::uint16_t all) {
                    const unsigned inBlock = all & blockMask;
                    const int need = size - popcount(all & ~blockMask);
                    // The cover takes `need` of the block's lines across; the rest hold fins.
                    for (unsigned chosen = inBlock;; chosen = (chosen - 1) & inBlock) {
                        const unsigned fins = inBlock & ~chosen;
                        if (popcount(chosen) == need && fins) {
                            int finLine = 0;
                            while (!((base >> finLine) & 1) || !(lines[finLine] & fins)) ++finLine;
                            const int band = finLine / 3;
                            if (((bands >> band) & 1)
                                && fishWithFins(lines, d, rows, size, base, all, fins, 7u << (3 * band), blockMask, step))
                                return true;
                        }
                        if (chosen == 0) break;
                    }
                    return false;
                };
                if (pickLines(lines, 2, size + 3, size, fits, found)) return true;
            }
        }
    return false;
}

}  // namespace

bool findXWing(const Grid& grid, const Context&, Step& step) { return basicFish(grid, 2, step); }
bool findSwordfish(const Grid& grid, const Context&, Step& step) { return basicFish(grid, 3, step); }
bool findJellyfish(const Grid& grid, const Context&, Step& step) { return basicFish(grid, 4, step); }

bool findFinnedFish(const Grid& grid, const Context&, Step& step) {
    const Places places(grid);
    for (int size = 2; size <= 4; ++size)
        if (finnedFish(places, size, step)) return true;
    return false;
}

}  // namespace gw::ladder
