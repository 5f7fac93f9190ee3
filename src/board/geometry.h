// SPDX-License-Identifier: GPL-3.0-or-later
// Numbering of the board's elements, and the arithmetic that maps a mark to its units.
//
// Cells are numbered quadrant by quadrant (k = 9·q + p, both row-major), marks cell by
// cell (m = 9·k + digit − 1), so a cell's nine marks are 9k .. 9k+8 and a quadrant's
// 81 marks are contiguous:
//
//        col 0  1  2 | 3  4  5 | 6  7  8
//   row 0    0  1  2 | 9 10 11 |18 19 20
//   row 1    3  4  5 |12 13 14 |21 22 23
//   row 2    6  7  8 |15 16 17 |24 25 26
//        ------------+---------+---------
//   row 3   27 28 29 |36 37 38 |45 46 47   ... and so on: the table lists cell indexes.
#pragma once

#include <cstdint>

namespace gw {

using Index = std::int16_t;  // mark, cell, row, column, quadrant and position numbers

inline constexpr int kCells = 81;
inline constexpr int kMarks = 729;

constexpr Index getRow(int index) { return Index(3 * (index / 243) + (index % 81) / 27); }
constexpr Index getColumn(int index) { return Index(3 * ((index % 243) / 81) + (index % 27) / 9); }
constexpr Index getQuadrant(int index) { return Index(index / 81); }

constexpr Index cellAt(int row, int column) {
    return Index(9 * (3 * (row / 3) + column / 3) + 3 * (row % 3) + column % 3);
}
// The reading-order number (9 × row + column) of board cell k, and back: text formats
// list cells that way.
constexpr int readingIndex(int k) { return 9 * getRow(9 * k) + getColumn(9 * k); }
constexpr Index cellOfReading(int i) { return cellAt(i / 9, i % 9); }

constexpr Index cellOfMark(int m) { return Index(m / 9); }
constexpr int digitOfMark(int m) { return m % 9 + 1; }
constexpr Index markOf(int cell, int digit) { return Index(9 * cell + digit - 1); }

// One cell's ten display elements: slot 0 is its big digit (BigNums k), slots 1..9 its
// marks (LittleNums1 9k + slot − 1). The record only names them; the board owns them.
struct Cell {
    Index k = 0;

    constexpr Index big() const { return k; }
    constexpr Index mark(int digit) const { return markOf(k, digit); }
    friend constexpr bool operator==(Cell, Cell) = default;
};

// Rectangles in twips (1440 per inch, 15 per pixel at 96 dpi), from the client area's corner.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;

    constexpr bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace gw
