// A puzzle as text formats carry it: placed digits and candidate marks in reading order,
// and how such a puzzle becomes a board, through the same gestures a person would use.
#pragma once

#include "board/board.h"

#include <array>
#include <cstdint>

namespace gw {

class Game;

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

// Builds the puzzle on `game`'s board, which should be the starting board: each placed
// digit by a double-click on its mark, in reading order, then, when the puzzle carries
// marks, a click on every mark of an open cell that differs from them.
void buildPuzzle(Game& game, const Puzzle& puzzle);

// The reading-order number of board cell k, and back.
constexpr int readingIndex(int k) { return 9 * getRow(9 * k) + getColumn(9 * k); }
constexpr Index cellOfReading(int i) { return cellAt(i / 9, i % 9); }

}  // namespace gw
