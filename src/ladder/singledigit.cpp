// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns of one digit: skyscraper, two-string kite, empty rectangle. Each is a short
// chain of the digit: two strong links (a unit that holds it in only two cells) joined
// by a weak one, so that one of the chain's two ends takes the digit and the cells that
// see both ends lose it.
#include "ladder/rungs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

namespace gw::ladder {
namespace {

int cellAt(int row, int column) { return 9 * row + column; }

// The two cells of a unit that alone may take a digit, or false.
bool conjugates(const Grid& grid, int digit, int unit, int& a, int& b) {
    const CellSet cells = grid.cellsWith(digit, unit);
    if (cells.size() != 2) return false;
    a = cells.first();
    CellSet rest = cells;
    rest.erase(a);
    b = rest.first();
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
    for (int d = 1; d <= 9; ++d)
        for (const int first : {0, 9}) {  // two rows standing on a column, then two columns on a row
            for (int u1 = first; u1 < first + 9; ++u1) {
                int a1 = 0, b1 = 0;
                if (!conjugates(grid, d, u1, a1, b1)) continue;
                for (int u2 = u1 + 1; u2 < first + 9; ++u2) {
                    int a2 = 0, b2 = 0;
                    if (!conjugates(grid, d, u2, a2, b2)) continue;
                    // The across line of a cell: its column for rows, its row for columns.
                    const auto across = [&](int k) { return first == 0 ? columnOf(k) : rowOf(k); };
                    int base1 = -1, base2 = -1, top1 = -1, top2 = -1;
                    for (const auto& [x1, y1] : {std::pair{a1, b1}, std::pair{b1, a1}})
                        for (const auto& [x2, y2] : {std::pair{a2, b2}, std::pair{b2, a2}})
                            if (base1 < 0 && across(x1) == across(x2) && across(y1) != across(y2)) {
                                base1 = x1, top1 = y1, base2 = x2, top2 = y2;
                            }
                    if (base1 < 0) continue;
                    std::vector<int> removed = seeingBoth(grid, d, top1, top2, {base1, base2});
                    if (removed.empty()) continue;
                    step.technique = "skyscraper";
                    step.score = 4.0;
                    step.remove = std::move(removed);
                    drawChain(d, top1, base1, base2, top2, step);
                    step.units = {u1, u2, first == 0 ? 9 + columnOf(base1) : rowOf(base1)};
                    step.words = eliminationWords({GW_WORDS("Ladder", "Skyscraper: %1 in %2 stands on %3 with tops %4"),
                                                   {std::to_string(d), unitListWords({u1, u2}), unitWords(step.units[2]),
                                                    cellListWords({top1, top2})}},
                                                  step.remove);
                    return true;
                }
            }
        }
    return false;
}

bool findTwoStringKite(const Grid& grid, const Context&, Step& step) {
    for (int d = 1; d <= 9; ++d)
        for (int row = 0; row < 9; ++row) {
            int r1 = 0, r2 = 0;
            if (!conjugates(grid, d, row, r1, r2)) continue;
            for (int column = 0; column < 9; ++column) {
                int c1 = 0, c2 = 0;
                if (!conjugates(grid, d, 9 + column, c1, c2)) continue;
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
    for (int d = 1; d <= 9; ++d)
        for (int box = 0; box < 9; ++box) {
            const CellSet inBox = grid.cellsWith(d, 18 + box);
            if (inBox.size() < 2) continue;
            const int band = box / 3, stack = box % 3;
            for (int row = 3 * band; row < 3 * band + 3; ++row)
                for (int column = 3 * stack; column < 3 * stack + 3; ++column) {
                    // The box holds the digit only on the cross of one row and one column,
                    // on both arms of it.
                    const CellSet cross = (unitSet(row) | unitSet(9 + column)) & unitSet(18 + box);
                    if (!inBox.minus(cross).empty() || inBox.minus(unitSet(row)).empty()
                        || inBox.minus(unitSet(9 + column)).empty())
                        continue;
                    // A strong link that leaves the cross's row in another stack (a column
                    // holding the digit twice), or its column in another band (a row).
                    for (int line = 0; line < 18; ++line) {
                        const bool isColumn = line >= 9;
                        const int index = line % 9;
                        if (isColumn ? index / 3 == stack : index / 3 == band) continue;
                        int a = 0, b = 0;
                        if (!conjugates(grid, d, line, a, b)) continue;
                        const int onCross = isColumn ? cellAt(row, index) : cellAt(index, column);
                        if (a != onCross && b != onCross) continue;
                        const int far = a == onCross ? b : a;
                        if (isColumn ? rowOf(far) / 3 == band : columnOf(far) / 3 == stack) continue;
                        const int target = isColumn ? cellAt(rowOf(far), column) : cellAt(row, columnOf(far));
                        if (!grid.has(target, d)) continue;
                        step.technique = "empty-rectangle";
                        step.score = 4.3;
                        step.remove = {candidate(target, d)};
                        step.cells.clear();
                        step.marks.clear();
                        inBox.each([&](int k) { step.cells.push_back(k); });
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
