// SPDX-License-Identifier: GPL-3.0-or-later
// Singles in the order of Think's own sweep: hidden singles unit by unit (rows, then
// columns, then boxes; within a unit the digits in order), then naked singles in reading
// order. Where Think's first step is a single, the ladder's is the same, in the same words.
#include "ladder/rungs.h"

#include <string>

namespace gw::ladder {
namespace {

bool hiddenSingle(const Grid& grid, Step& step) {
    for (int u = 0; u < kUnitCount; ++u) {
        std::uint16_t placedDigits = 0;
        for (const std::uint8_t k : unitCells()[u])
            if (grid.placed(k)) placedDigits |= bitOf(grid.value[k]);
        for (int d = 1; d <= 9; ++d) {
            if (placedDigits & bitOf(d)) continue;
            const CellSet where = grid.cellsWith(d, u);
            if (where.size() != 1) continue;
            const int k = where.first();
            step.technique = "hidden-single";
            step.score = unitType(u) == UnitType::Box ? 1.2 : 1.5;
            step.place = {candidate(k, d)};
            step.cells = {k};
            step.marks = {candidate(k, d)};
            step.units = {u};
            step.words = {GW_WORDS("Think", "%1 = %2: hidden single, the only place for %2 in %3"),
                          {cellWords(k), std::to_string(d), unitWords(u)}};
            return true;
        }
    }
    return false;
}

bool nakedSingle(const Grid& grid, Step& step) {
    for (int k = 0; k < kCellCount; ++k) {
        if (grid.placed(k) || digitCount(grid.cand[k]) != 1) continue;
        const int d = firstDigit(grid.cand[k]);
        step.technique = "naked-single";
        step.score = 2.3;
        step.place = {candidate(k, d)};
        step.cells = {k};
        step.marks = {candidate(k, d)};
        step.words = {GW_WORDS("Think", "%1 = %2: naked single, the last candidate of %1"), {cellWords(k), std::to_string(d)}};
        return true;
    }
    return false;
}

}  // namespace

bool findSingle(const Grid& grid, const Context&, Step& step) { return hiddenSingle(grid, step) || nakedSingle(grid, step); }
bool findHiddenSingle(const Grid& grid, const Context&, Step& step) { return hiddenSingle(grid, step); }
bool findNakedSingle(const Grid& grid, const Context&, Step& step) { return nakedSingle(grid, step); }

}  // namespace gw::ladder
