// SPDX-License-Identifier: GPL-3.0-or-later
// Naked and hidden subsets of two to four: n open cells of a unit that hold n digits
// between them (naked: the digits leave the unit's other cells), or n digits of a unit
// that only n of its cells can take (hidden: those cells lose every other digit).
#include "ladder/rungs.h"

#include <algorithm>
#include <array>

namespace gw::ladder {
namespace {

constexpr std::array<std::string_view, 5> kNakedIds = {"", "", "naked-pair", "naked-triple", "naked-quad"};
constexpr std::array<std::string_view, 5> kHiddenIds = {"", "", "hidden-pair", "hidden-triple", "hidden-quad"};
constexpr std::array<double, 5> kNakedScores = {0, 0, 3.0, 3.6, 5.0};
constexpr std::array<double, 5> kHiddenScores = {0, 0, 3.4, 4.0, 5.4};

// Calls try(chosen) for each way of choosing `size` of the `count` items, in ascending
// order, until it answers true.
template <class F> bool choose(int count, int size, F&& attempt) {
    // Positions among the caller's items, not cells or digits; only the first `size` entries
    // count, and `size` may not exceed four.
    std::array<int, 4> at{};
    for (int i = 0; i < size; ++i) at[i] = i;
    // With too few items, the first choice would already point past those the caller filled in.
    if (size > count) return false;
    for (;;) {
        if (attempt(at)) return true;
        // Find the rightmost position that can still move up, then pack those after it close
        // behind. With count 5 and size 3, 0 1 4 has its last position at the limit, so the middle
        // one moves and 0 2 3 follows.
        int i = size - 1;
        while (i >= 0 && at[i] == count - size + i) --i;
        if (i < 0) return false;
        ++at[i];
        for (int j = i + 1; j < size; ++j) at[j] = at[j - 1] + 1;
    }
}

bool naked(const Grid& grid, int size, Step& step) {
    for (int u = 0; u < kUnitCount; ++u) {
        std::array<int, 9> open{};
        int n = 0;
        // A cell with more than `size` candidates would by itself push the union over the limit,
        // so leaving it out early loses nothing.
        for (const std::uint8_t k : unitCells()[u])
            if (!grid.placed(k) && digitCount(grid.cand[k]) <= size) open[n++] = k;
        const bool found = choose(n, size, [&](const std::array<int, 4>& at) {
            std::uint16_t digits = 0;
            for (int i = 0; i < size; ++i) digits |= grid.cand[open[at[i]]];
            // The union is what counts, not each cell: {1,2}, {2,3} and {1,3} make a triple though
            // no cell holds all three digits.
            if (digitCount(digits) != size) return false;
            std::vector<int> cells;
            for (int i = 0; i < size; ++i) cells.push_back(open[at[i]]);
            std::vector<int> removed;
            // Only this unit is swept. A pair lying in both a row and a box has its box removals
            // found when the box's own turn comes.
            for (const std::uint8_t k : unitCells()[u]) {
                if (grid.placed(k) || std::find(cells.begin(), cells.end(), k) != cells.end()) continue;
                for (std::uint16_t gone = grid.cand[k] & digits; gone; gone &= gone - 1)
                    removed.push_back(candidate(k, firstDigit(gone)));
            }
            // Answering false keeps the search going; a subset that removes nothing is no progress
            // and must not hide a later one that does.
            if (removed.empty()) return false;
            // removalWords gathers a cell's digits only from neighbouring entries, so the order
            // matters to the wording too.
            normalise(removed);
            step.technique = kNakedIds[size];
            step.score = kNakedScores[size];
            step.remove = removed;
            step.cells = cells;
            step.marks.clear();
            for (const int k : cells)
                for (std::uint16_t b = grid.cand[k]; b; b &= b - 1) step.marks.push_back(candidate(k, firstDigit(b)));
            step.units = {u};
            const std::vector<Words> args = {cellListWords(cells), digitListWords(digits), unitWords(u), removalWords(removed)};
            step.words = size == 2   ? Words{GW_WORDS("Think", "naked pair %1 holds %2 in %3: removes %4"), args}
                         : size == 3 ? Words{GW_WORDS("Think", "naked triple %1 holds %2 in %3: removes %4"), args}
                                     : Words{GW_WORDS("Think", "naked quadruple %1 holds %2 in %3: removes %4"), args};
            return true;
        });
        if (found) return true;
    }
    return false;
}

// The mirror of naked: it chooses digits instead of cells, and the removals fall inside the chosen
// cells.
bool hidden(const Grid& grid, int size, Step& step) {
    for (int u = 0; u < kUnitCount; ++u) {
        std::array<int, 9> digits{};
        std::array<CellSet, 10> where{};
        int n = 0;
        for (int d = 1; d <= 9; ++d) {
            where[d] = grid.cellsWith(d, u);
            // A digit with no place must stay out: paired with a digit that has two cells, it
            // would pass the count below as a false hidden pair.
            const int c = where[d].size();
            if (c >= 1 && c <= size) digits[n++] = d;
        }
        const bool found = choose(n, size, [&](const std::array<int, 4>& at) {
            CellSet cells;
            std::uint16_t set = 0;
            for (int i = 0; i < size; ++i) {
                cells = cells | where[digits[at[i]]];
                set |= bitOf(digits[at[i]]);
            }
            // If 2 fits cells A and B, and 6 fits B and C, the union is three cells and no pair.
            if (cells.size() != size) return false;
            std::vector<int> removed;
            // With the set {2,5}, cells holding {2,5,7} and {2,5,9} lose 7 and 9.
            cells.each([&](int k) {
                for (std::uint16_t gone = grid.cand[k] & ~set; gone; gone &= gone - 1)
                    removed.push_back(candidate(k, firstDigit(gone)));
            });
            if (removed.empty()) return false;
            step.technique = kHiddenIds[size];
            step.score = kHiddenScores[size];
            step.remove = removed;
            step.cells.clear();
            step.marks.clear();
            // Marks take only the set's digits, so the candidates about to go are not shown as
            // part of the pattern.
            cells.each([&](int k) {
                step.cells.push_back(k);
                for (std::uint16_t b = grid.cand[k] & set; b; b &= b - 1) step.marks.push_back(candidate(k, firstDigit(b)));
            });
            step.units = {u};
            const std::vector<Words> args = {cellListWords(step.cells), digitListWords(set), unitWords(u), removalWords(removed)};
            step.words = size == 2   ? Words{GW_WORDS("Ladder", "hidden pair %1 holds %2 in %3: removes %4"), args}
                         : size == 3 ? Words{GW_WORDS("Ladder", "hidden triple %1 holds %2 in %3: removes %4"), args}
                                     : Words{GW_WORDS("Ladder", "hidden quadruple %1 holds %2 in %3: removes %4"), args};
            return true;
        });
        if (found) return true;
    }
    return false;
}

}  // namespace

bool findNakedPair(const Grid& g, const Context&, Step& s) { return naked(g, 2, s); }
bool findNakedTriple(const Grid& g, const Context&, Step& s) { return naked(g, 3, s); }
bool findNakedQuad(const Grid& g, const Context&, Step& s) { return naked(g, 4, s); }
bool findHiddenPair(const Grid& g, const Context&, Step& s) { return hidden(g, 2, s); }
bool findHiddenTriple(const Grid& g, const Context&, Step& s) { return hidden(g, 3, s); }
// Four is enough: in a unit with nine open cells, a naked subset of five leaves a hidden one of
// four.
bool findHiddenQuad(const Grid& g, const Context&, Step& s) { return hidden(g, 4, s); }

}  // namespace gw::ladder
