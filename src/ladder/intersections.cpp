// SPDX-License-Identifier: GPL-3.0-or-later
// Locked candidates: a digit that a box holds only in one row or column leaves the rest
// of that line (pointing); a digit that a line holds only in one box leaves the rest of
// that box (claiming).
#include "ladder/rungs.h"

#include <string>

namespace gw::ladder {
namespace {

// The digit's cells of `from` all lie in `to`: the other cells of `to` lose it.
bool locked(const Grid& grid, int from, int to, int digit, Step& step) {
    const CellSet inside = grid.cellsWith(digit, from);
    if (inside.empty() || !(inside.minus(unitSet(to))).empty()) return false;
    const CellSet doomed = grid.cellsWith(digit, to).minus(unitSet(from));
    if (doomed.empty()) return false;
    step.remove.clear();
    doomed.each([&](int k) { step.remove.push_back(candidate(k, digit)); });
    step.marks.clear();
    step.cells.clear();
    inside.each([&](int k) {
        step.cells.push_back(k);
        step.marks.push_back(candidate(k, digit));
    });
    step.units = {from, to};
    return true;
}

}  // namespace

bool findPointing(const Grid& grid, const Context&, Step& step) {
    for (int box = 18; box < 27; ++box)
        for (int d = 1; d <= 9; ++d)
            for (const int line : {int(rowOf(unitCells()[box][0])), 9 + columnOf(unitCells()[box][0])}) {
                // Each of the box's three rows (or columns) in turn.
                for (int i = 0; i < 3; ++i) {
                    const int to = line + i;
                    if (!locked(grid, box, to, d, step)) continue;
                    step.technique = "locked-pointing";
                    step.score = 2.6;
                    step.words = eliminationWords(
                        {GW_WORDS("Ladder", "locked candidates (pointing): %1 in %2 lies only in %3"),
                         {std::to_string(d), unitWords(box), unitWords(to)}},
                        step.remove);
                    return true;
                }
            }
    return false;
}

bool findClaiming(const Grid& grid, const Context&, Step& step) {
    for (int line = 0; line < 18; ++line)
        for (int d = 1; d <= 9; ++d) {
            const CellSet inside = grid.cellsWith(d, line);
            if (inside.empty()) continue;
            const int box = 18 + boxOf(inside.first());
            if (!locked(grid, line, box, d, step)) continue;
            step.technique = "locked-claiming";
            step.score = 2.8;
            step.words = eliminationWords({GW_WORDS("Ladder", "locked candidates (claiming): %1 in %2 lies only in %3"),
                                           {std::to_string(d), unitWords(line), unitWords(box)}},
                                          step.remove);
            return true;
        }
    return false;
}

}  // namespace gw::ladder
