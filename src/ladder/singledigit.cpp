// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns of one digit: skyscraper, two-string kite, empty rectangle. Each is a short
// chain of the digit: two strong links (a unit that holds it in only two cells) joined
// by a weak one, so that one of the chain's two ends takes the digit and the cells that
// see both ends lose it.
#include "ladder/places.h"
#include "ladder/rungs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

namespace gw::ladder {
namespace {

// The two places of a nine-bit mask that holds exactly two, or false.
bool twoOf(unsigned mask, int& first, int& second) {
    if (std::popcount(mask) != 2) return false;
    first = std::countr_zero(mask);
    second = std::countr_zero(mask & (mask - 1));
    return true;
}

// The cells other than the pattern's that see both ends and may take the digit.
std::vector<int> seeingBoth(const Grid& grid, int digit, int end1, int end2, std::initializer_list<int> pattern) {
    CellSet doomed = peerSet(end1) & peerSet(end2) & grid.cellsWith(digit);
    for (const int k : pattern) doomed.erase(k);
    std::vector<int> removed;
    doomed.each([&](int k) { removed.push_back(candidate(k, digit)); });
    return removed;
}

// The chain end1 = base1 - base2 = end2 drawn on the board.
void drawChain(int digit, int end1, int base1, int base2, int end2, Step& step) {
    step.cells = {end1, base1, base2, end2};
    step.marks = {candidate(end1, digit), candidate(base1, digit), candidate(base2, digit), candidate(end2, digit)};
    normalise(step.cells);
    normalise(step.marks);
    step.links = {{candidate(end1, digit), candidate(base1, digit), true},
                  {candidate(base1, digit), candidate(base2, digit), false},
                  {candidate(base2, digit), candidate(end2, digit), true}};
}

}  // namespace

bool findSkyscraper(const Grid& grid, const Context&, Step& step) {
    const Places places(grid);
    for (int d = 1; d <= 9; ++d)
        for (const bool rows : {true, false}) {  // two rows standing on a column, then two columns on a row
            const auto& lines = places.lines(d, rows);
            for (int l1 = 0; l1 < 9; ++l1) {
                if (std::popcount(unsigned(lines[l1])) != 2) continue;
                for (int l2 = l1 + 1; l2 < 9; ++l2) {
                    if (std::popcount(unsigned(lines[l2])) != 2) continue;
                    // One end of each in the same line across, the other ends apart.
                    const unsigned common = lines[l1] & lines[l2];
                    if (std::popcount(common) != 1) continue;
                    const int base = std::countr_zero(common);
                    const int base1 = cellAcross(rows, l1, base), base2 = cellAcross(rows, l2, base);
                    const int top1 = cellAcross(rows, l1, std::countr_zero(lines[l1] & ~common));
                    const int top2 = cellAcross(rows, l2, std::countr_zero(lines[l2] & ~common));
                    std::vector<int> removed = seeingBoth(grid, d, top1, top2, {base1, base2});
                    if (removed.empty()) continue;
                    const int u1 = rows ? l1 : 9 + l1, u2 = rows ? l2 : 9 + l2, across = rows ? 9 + base : base;
                    step.technique = "skyscraper";
                    step.score = 4.0;
                    step.remove = std::move(removed);
                    drawChain(d, top1, base1, base2, top2, step);
                    step.units = {u1, u2, across};
                    step.words = eliminationWords({GW_WORDS("Ladder", "skyscraper: %1 in %2 stands on %3 with tops %4"),
                                                   {std::to_string(d), unitListWords({u1, u2}), unitWords(across),
                                                    cellListWords({std::min(top1, top2), std::max(top1, top2)})}},
                                                  step.remove);
                    return true;
                }
            }
        }
    return false;
}

bool findTwoStringKite(const Grid& grid, const Context&, Step& step) {
    const Places places(grid);
    for (int d = 1; d <= 9; ++d)
        for (int row = 0; row < 9; ++row) {
            int a1 = 0, a2 = 0;
            if (!twoOf(places.rows[d - 1][row], a1, a2)) continue;
            for (int column = 0; column < 9; ++column) {
                int b1 = 0, b2 = 0;
                if (!twoOf(places.columns[d - 1][column], b1, b2)) continue;
                const int r1 = 9 * row + a1, r2 = 9 * row + a2, c1 = 9 * b1 + column, c2 = 9 * b2 + column;
                for (const auto& [inRow, rowEnd] : {std::pair{r1, r2}, std::pair{r2, r1}})
                    for (const auto& [inColumn, columnEnd] : {std::pair{c1, c2}, std::pair{c2, c1}}) {
                        // The two strings meet in a box, in different cells off each other's line;
                        // their other ends lie outside it.
                        const int box = boxOf(inRow);
                        if (boxOf(inColumn) != box || columnOf(inRow) == column || rowOf(inColumn) == row) continue;
                        if (boxOf(rowEnd) == box || boxOf(columnEnd) == box) continue;
                        std::vector<int> removed = seeingBoth(grid, d, rowEnd, columnEnd, {inRow, inColumn});
                        if (removed.empty()) continue;
                        step.technique = "two-string-kite";
                        step.score = 4.1;
                        step.remove = std::move(removed);
                        drawChain(d, rowEnd, inRow, inColumn, columnEnd, step);
                        step.units = {row, 9 + column, 18 + box};
                        step.words = eliminationWords({GW_WORDS("Ladder", "two-string kite: %1 in %2 and %3, joined in %4"),
                                                       {std::to_string(d), unitWords(row), unitWords(9 + column),
                                                        unitWords(18 + box)}},
                                                      step.remove);
                        return true;
                    }
            }
        }
    return false;
}

bool findEmptyRectangle(const Grid& grid, const Context&, Step& step) {
    const Places places(grid);
    for (int d = 1; d <= 9; ++d)
        for (int box = 0; box < 9; ++box) {
            const unsigned inBox = places.boxes[d - 1][box];
            if (std::popcount(inBox) < 2) continue;
            const int band = box / 3, stack = box % 3;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    // The box holds the digit only on the cross of one row and one column,
                    // on both arms of it.
                    const unsigned rowMask = 7u << (3 * r), columnMask = 0x49u << c;
                    if ((inBox & ~(rowMask | columnMask)) || !(inBox & ~rowMask) || !(inBox & ~columnMask)) continue;
                    const int row = 3 * band + r, column = 3 * stack + c;
                    // A strong link that leaves the cross's column in another band (a row
                    // holding the digit twice), or its row in another stack (a column).
                    for (int line = 0; line < 18; ++line) {
                        const bool isColumn = line >= 9;
                        const int index = line % 9;
                        if (isColumn ? index / 3 == stack : index / 3 == band) continue;
                        int a = 0, b = 0;
                        if (!twoOf(isColumn ? places.columns[d - 1][index] : places.rows[d - 1][index], a, b)) continue;
                        // a and b are places along the line: rows of a column, columns of a row.
                        const int onCrossAt = isColumn ? row : column;
                        if (a != onCrossAt && b != onCrossAt) continue;
                        const int farAt = a == onCrossAt ? b : a;
                        if (isColumn ? farAt / 3 == band : farAt / 3 == stack) continue;
                        const int onCross = isColumn ? 9 * row + index : 9 * index + column;
                        const int far = isColumn ? 9 * farAt + index : 9 * index + farAt;
                        const int target = isColumn ? 9 * farAt + column : 9 * row + farAt;
                        if (!grid.has(target, d)) continue;
                        step.technique = "empty-rectangle";
                        step.score = 4.3;
                        step.remove = {candidate(target, d)};
                        step.cells.clear();
                        step.marks.clear();
                        grid.cellsWith(d, 18 + box).each([&](int k) { step.cells.push_back(k); });
                        step.cells.push_back(onCross);
                        step.cells.push_back(far);
                        normalise(step.cells);
                        for (const int k : step.cells) step.marks.push_back(candidate(k, d));
                        step.units = {18 + box, row, 9 + column, line};
                        step.links = {{candidate(far, d), candidate(onCross, d), true}};
                        step.words = eliminationWords(
                            {GW_WORDS("Ladder", "empty rectangle: %1 in %2 lies only in %3 and %4, and %5 holds it only in %6"),
                             {std::to_string(d), unitWords(18 + box), unitWords(row), unitWords(9 + column),
                              unitWords(line), cellListWords({std::min(onCross, far), std::max(onCross, far)})}},
                            step.remove);
                        return true;
                    }
                }
        }
    return false;
}

}  // namespace gw::ladder
