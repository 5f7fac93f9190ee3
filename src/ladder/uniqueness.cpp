// SPDX-License-Identifier: GPL-3.0-or-later
// Uniqueness: unique rectangles and BUG+1, sound only on a board with one solution. Four
// open cells in two rows, two columns and two boxes that could all hold only the same two
// digits would let those digits swap, for a second solution: so at least one of them takes
// something else. A board whose open cells all hold two candidates, each digit twice in
// each unit, has no solution or several: so a single cell of three takes the digit that
// breaks that evenness.
#include "ladder/rungs.h"

#include <array>
#include <string>
#include <utility>

namespace gw::ladder {
namespace {

std::vector<int> removalsOf(const Grid& grid, const CellSet& doomed, std::uint16_t digits) {
    std::vector<int> removed;
    doomed.each([&](int k) {
        for (std::uint16_t b = grid.cand[k] & digits; b; b &= b - 1) removed.push_back(candidate(k, firstDigit(b)));
    });
    return removed;
}

// Corners 0 and 1 share the first row, 2 and 3 the second; 0 and 2 the first column.
using Corners = std::array<int, 4>;

class Rectangle {
public:
    Rectangle(const Grid& grid, const Corners& corners, std::uint16_t pair, Step& step)
        : grid_(grid), corners_(corners), pair_(pair), step_(step) {
        for (const int k : corners_) rect_.add(k);
    }

    bool find() {
        int floors = 0;
        for (const int k : corners_) floors += grid_.cand[k] == pair_;
        if (floors == 3) return typeOne();
        if (floors == 2 && (typeTwo() || typeFourOrThree())) return true;
        return hidden();
    }

private:
    bool isFloor(int i) const { return grid_.cand[corners_[i]] == pair_; }

    // The three corners that hold only the pair leave the fourth only its other digits.
    bool typeOne() {
        for (int i = 0; i < 4; ++i) {
            if (isFloor(i)) continue;
            CellSet roof;
            roof.add(corners_[i]);
            step_.units.clear();
            return emit("1", 4.5, removalsOf(grid_, roof, pair_));
        }
        return false;
    }

    // The two other corners hold the pair and the same third digit: one of them takes it.
    bool typeTwo() {
        const auto [r1, r2] = roofs();
        const std::uint16_t extra = std::uint16_t(grid_.cand[r1] & ~pair_);
        if (grid_.cand[r1] != grid_.cand[r2] || digitCount(extra) != 1) return false;
        const CellSet doomed = (peerSet(r1) & peerSet(r2)).minus(rect_);
        step_.units.clear();
        return emit("2", 4.6, removalsOf(grid_, doomed, extra));
    }

    bool typeFourOrThree() {
        const auto [r1, r2] = roofs();
        std::array<int, 2> shared{};
        int count = 0;
        if (rowOf(r1) == rowOf(r2)) shared[count++] = rowOf(r1);
        if (columnOf(r1) == columnOf(r2)) shared[count++] = 9 + columnOf(r1);
        if (boxOf(r1) == boxOf(r2)) shared[count++] = 18 + boxOf(r1);
        CellSet roof;
        roof.add(r1);
        roof.add(r2);
        // Type 4: a unit of both holds one digit of the pair only there, so neither takes
        // the other digit.
        for (int i = 0; i < count; ++i)
            for (std::uint16_t rest = pair_; rest; rest &= rest - 1) {
                const int digit = firstDigit(rest);
                if (!(grid_.cellsWith(digit, shared[i]) == roof)) continue;
                step_.units = {shared[i]};
                if (emit("4", 4.6, removalsOf(grid_, roof, std::uint16_t(pair_ & ~bitOf(digit))))) return true;
            }
        // Type 3: their other digits, as one cell, with other cells of a unit of both
        // make a naked subset.
        const std::uint16_t extras = std::uint16_t((grid_.cand[r1] | grid_.cand[r2]) & ~pair_);
        for (int i = 0; i < count; ++i)
            for (int size = 1; size <= 3; ++size)
                if (typeThree(shared[i], roof, extras, size)) return true;
        return false;
    }

    bool typeThree(int unit, const CellSet& roof, std::uint16_t extras, int size) {
        std::array<int, 9> open{};
        int n = 0;
        for (const std::uint8_t k : unitCells()[unit])
            if (!grid_.placed(k) && !roof.has(k) && digitCount(grid_.cand[k] | extras) <= size + 1) open[n++] = k;
        if (n < size) return false;
        std::array<int, 3> at{};
        for (int i = 0; i < size; ++i) at[i] = i;
        for (;;) {
            std::uint16_t digits = extras;
            CellSet subset;
            for (int i = 0; i < size; ++i) {
                digits |= grid_.cand[open[at[i]]];
                subset.add(open[at[i]]);
            }
            if (digitCount(digits) == size + 1) {
                const CellSet doomed = unitSet(unit).minus(roof).minus(subset);
                std::vector<int> removed = removalsOf(grid_, doomed, digits);
                if (!removed.empty()) {
                    step_.units = {unit};
                    step_.otherMarks.clear();
                    std::vector<int> cells;
                    subset.each([&](int k) { cells.push_back(k); });
                    if (emit("3", 4.5 + 0.1 * size, std::move(removed))) {
                        for (const int k : cells)
                            for (std::uint16_t b = grid_.cand[k]; b; b &= b - 1)
                                step_.otherMarks.push_back(candidate(k, firstDigit(b)));
                        normalise(step_.otherMarks);
                        for (const int k : cells) step_.cells.push_back(k);
                        normalise(step_.cells);
                        step_.words = eliminationWords(
                            {GW_WORDS("Ladder", "unique rectangle type 3: %1 in %2, with %3 holding %4 in %5"),
                             {digitListWords(pair_), cellListWords(rectCells()), cellListWords(cells),
                              digitListWords(digits), unitWords(unit)}},
                            step_.remove);
                        return true;
                    }
                }
            }
            int i = size - 1;
            while (i >= 0 && at[i] == n - size + i) --i;
            if (i < 0) return false;
            ++at[i];
            for (int j = i + 1; j < size; ++j) at[j] = at[j - 1] + 1;
        }
    }

    // A corner that holds only the pair, and across from it a corner whose row and
    // column hold one digit of the pair only in the rectangle: that corner cannot take
    // the pair's other digit.
    bool hidden() {
        for (int i = 0; i < 4; ++i) {
            if (!isFloor(i)) continue;
            const int far = corners_[3 - i];
            if (grid_.cand[far] == pair_) continue;
            for (std::uint16_t rest = pair_; rest; rest &= rest - 1) {
                const int digit = firstDigit(rest);
                const CellSet inRow = grid_.cellsWith(digit, rowOf(far));
                const CellSet inColumn = grid_.cellsWith(digit, 9 + columnOf(far));
                if (!(inRow.minus(rect_).empty() && inColumn.minus(rect_).empty())) continue;
                CellSet roof;
                roof.add(far);
                step_.units = {rowOf(far), 9 + columnOf(far)};
                if (emit("", 4.7, removalsOf(grid_, roof, std::uint16_t(pair_ & ~bitOf(digit))))) return true;
            }
        }
        return false;
    }

    std::pair<int, int> roofs() const {
        std::array<int, 2> out{};
        int n = 0;
        for (int i = 0; i < 4; ++i)
            if (!isFloor(i)) out[n++] = corners_[i];
        return {out[0], out[1]};
    }

    std::vector<int> rectCells() const {
        std::vector<int> cells(corners_.begin(), corners_.end());
        normalise(cells);
        return cells;
    }

    // The step, with the type's words ("" for the hidden rectangle).
    bool emit(const char* type, double score, std::vector<int> removed) {
        if (removed.empty()) return false;
        normalise(removed);
        step_.technique = "unique-rectangle";
        step_.score = score;
        step_.remove = std::move(removed);
        step_.cells = rectCells();
        step_.marks.clear();
        step_.otherMarks.clear();
        for (const int k : step_.cells)
            for (std::uint16_t b = grid_.cand[k]; b; b &= b - 1)
                ((pair_ & b & -b) ? step_.marks : step_.otherMarks).push_back(candidate(k, firstDigit(b)));
        const std::vector<Words> args = {digitListWords(pair_), cellListWords(step_.cells)};
        step_.words = eliminationWords(
            *type ? Words{GW_WORDS("Ladder", "unique rectangle type %1: %2 in %3"), {type, args[0], args[1]}}
                  : Words{GW_WORDS("Ladder", "hidden unique rectangle: %1 in %2"), args},
            step_.remove);
        return true;
    }

    const Grid& grid_;
    Corners corners_;
    std::uint16_t pair_;
    Step& step_;
    CellSet rect_;
};

}  // namespace

bool findUniqueRectangle(const Grid& grid, const Context& context, Step& step) {
    if (!context.unique) return false;
    for (int r1 = 0; r1 < 9; ++r1)
        for (int r2 = r1 + 1; r2 < 9; ++r2) {
            const bool sameBand = r1 / 3 == r2 / 3;
            for (int c1 = 0; c1 < 9; ++c1) {
                const int a = 9 * r1 + c1, c = 9 * r2 + c1;
                if (grid.placed(a) || grid.placed(c)) continue;
                const std::uint16_t left = grid.cand[a] & grid.cand[c];
                if (digitCount(left) < 2) continue;
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    // Two boxes: the rows share a band, or the columns a stack, not both.
                    if (sameBand == (c1 / 3 == c2 / 3)) continue;
                    const int b = 9 * r1 + c2, d = 9 * r2 + c2;
                    if (grid.placed(b) || grid.placed(d)) continue;
                    const std::uint16_t common = left & grid.cand[b] & grid.cand[d];
                    if (digitCount(common) < 2) continue;
                    for (std::uint16_t xs = common; xs; xs &= xs - 1)
                        for (std::uint16_t ys = std::uint16_t(xs & (xs - 1)); ys; ys &= ys - 1) {
                            const std::uint16_t pair = std::uint16_t((xs & -xs) | (ys & -ys));
                            if (Rectangle(grid, {a, b, c, d}, pair, step).find()) return true;
                        }
                }
            }
        }
    return false;
}

bool findBugPlusOne(const Grid& grid, const Context& context, Step& step) {
    if (!context.unique) return false;
    int odd = -1;
    for (int k = 0; k < kCellCount; ++k) {
        if (grid.placed(k)) continue;
        const int n = digitCount(grid.cand[k]);
        if (n == 2) continue;
        if (n != 3 || odd >= 0) return false;
        odd = k;
    }
    if (odd < 0) return false;
    for (std::uint16_t rest = grid.cand[odd]; rest; rest &= rest - 1) {
        const int digit = firstDigit(rest);
        // Without this digit in the odd cell, every unit would hold every digit in no
        // cell or in two.
        bool even = true;
        for (int u = 0; u < kUnitCount && even; ++u)
            for (int e = 1; e <= 9 && even; ++e) {
                const int n = grid.cellsWith(e, u).size() - (e == digit && unitSet(u).has(odd) ? 1 : 0);
                even = n == 0 || n == 2;
            }
        if (!even) continue;
        step.technique = "bug-plus-one";
        step.score = 5.6;
        step.place = {candidate(odd, digit)};
        step.remove.clear();
        step.cells = {odd};
        step.marks.clear();
        for (std::uint16_t b = grid.cand[odd]; b; b &= b - 1) step.marks.push_back(candidate(odd, firstDigit(b)));
        step.words = {GW_WORDS("Ladder", "BUG+1: every open cell but %1 holds two candidates: %1 takes %2"),
                      {cellWords(odd), std::to_string(digit)}};
        return true;
    }
    return false;
}

}  // namespace gw::ladder
