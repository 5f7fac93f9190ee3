// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle as text formats carry it: placed digits and candidate marks in reading order.
#pragma once

#include "board/board.h"

#include <array>
#include <cstdint>

namespace gw {

// Cells here are in reading order (i = 9·row + column), not the board's quadrant order:
// every text format lists them that way.
struct Puzzle {
    std::array<std::uint8_t, kCells> digit{};   // 1..9 placed, 0 open
    std::array<std::uint16_t, kCells> marks{};  // bit d−1: mark d present; open cells only
    bool hasMarks = false;                      // false: the marks are whatever the placements leave

    bool operator==(const Puzzle&) const = default;
};

// The placed digits and the present marks of the open cells. A solved cell whose digit
// is not 1..9 (only a file can make one) counts as open, with the marks it holds.
Puzzle puzzleOfBoard(const Board& board);

// The board that a person makes by entering `puzzle` on the starting board: each placed
// digit double-clicked in reading order, then, when the puzzle carries marks, every mark
// of an open cell clicked that differs from them. Built directly, cell by cell.
BoardState boardOfPuzzle(const Puzzle& puzzle);

}  // namespace gw
