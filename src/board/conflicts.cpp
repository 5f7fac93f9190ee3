// SPDX-License-Identifier: GPL-3.0-or-later
// Conflicts read off the board, unit by unit.
#include "board/conflicts.h"

#include <bit>

namespace gw {

Conflicts findConflicts(const Board& board) {
    Conflicts conflicts{};
    for (int k = 0; k < kCells; ++k)
        if (!board.solved(k) && board.presentMarks(k) == 0) conflicts[k] = Conflict::NoCandidate;
    for (const UnitName unit : kCheckOrder) {
        // The cells of the unit showing each digit, as bits of their position.
        std::array<std::uint16_t, 9> holders{};
        const Unit& cells = unit.cells();
        for (int p = 0; p < 9; ++p) {
            const std::uint16_t bit = board.solved(cells[p].k) ? board.bigDigitBit(cells[p].k) : 0;
            if (bit != 0) holders[std::countr_zero(bit)] |= std::uint16_t(1u << p);
        }
        for (const std::uint16_t positions : holders) {
            if (std::popcount(positions) < 2) continue;
            for (int p = 0; p < 9; ++p)
                if ((positions >> p) & 1) conflicts[cells[p].k] = Conflict::Repeated;
        }
    }
    return conflicts;
}

Words cellReading(const Board& board, int k, Conflict conflict) {
    Words reading = cellReading(board, k);
    if (conflict == Conflict::None) return reading;
    return {GW_WORDS("Board", "%1, conflict"), {std::move(reading)}};
}

}  // namespace gw
