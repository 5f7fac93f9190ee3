// SPDX-License-Identifier: GPL-3.0-or-later
// Where each digit may still go, as nine-bit masks line by line and box by box, gathered
// in one pass over the board: what the single-digit finders (fish, skyscrapers, kites,
// empty rectangles) walk instead of the cells.
#pragma once

#include "ladder/grid.h"

#include <array>
#include <bit>
#include <cstdint>

namespace gw::ladder {

struct Places {
    // For digit d at index d − 1: each row's columns, each column's rows, and each box's
    // places (3 · row within the box + column within it) that may take it.
    std::array<std::array<std::uint16_t, 9>, 9> rows{};
    std::array<std::array<std::uint16_t, 9>, 9> columns{};
    std::array<std::array<std::uint16_t, 9>, 9> boxes{};

    explicit Places(const Grid& grid) {
        for (int k = 0; k < kCellCount; ++k) {
            if (grid.placed(k)) continue;
            const int r = rowOf(k), c = columnOf(k);
            for (unsigned b = grid.cand[k]; b; b &= b - 1) {
                const int d = std::countr_zero(b);
                rows[d][r] |= std::uint16_t(1u << c);
                columns[d][c] |= std::uint16_t(1u << r);
                boxes[d][boxOf(k)] |= std::uint16_t(1u << (3 * (r % 3) + c % 3));
            }
        }
    }

    // A digit's lines: its rows, or its columns.
    const std::array<std::uint16_t, 9>& lines(int digit, bool byRows) const {
        return byRows ? rows[digit - 1] : columns[digit - 1];
    }
};

// The cell where line `line` crosses line `across` of the other kind.
constexpr int cellAcross(bool byRows, int line, int across) { return byRows ? 9 * line + across : 9 * across + line; }

}  // namespace gw::ladder
