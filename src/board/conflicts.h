// SPDX-License-Identifier: GPL-3.0-or-later
// What the board shows that cannot stand, cell by cell, for the window to draw when the
// user asks: placed digits repeated in a row, column or quadrant, and open cells left
// without a candidate. Only read off the board; nothing is kept or written.
#pragma once

#include "board/board.h"

#include <array>
#include <cstdint>

namespace gw {

enum class Conflict : std::uint8_t {
    None,
    Repeated,     // a placed digit that another placed digit of its row, column or quadrant shows
    NoCandidate,  // an open cell with every mark removed
};

using Conflicts = std::array<Conflict, kCells>;

Conflicts findConflicts(const Board& board);

// cellReading, with "conflict" added for a cell in conflict.
Words cellReading(const Board& board, int k, Conflict conflict);

}  // namespace gw
