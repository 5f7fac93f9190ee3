// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the ways a board can be completed, exactly and fast, for Check: each digit's
// cells by band, constraint propagation, and a search that branches where the fewest
// ways are left.
#pragma once

#include "board/geometry.h"

#include <array>
#include <cstdint>

namespace gw {

// The digits each cell may take, by cell index (bit d−1 for digit d). A placed digit is
// a cell that may take that digit alone.
using CellDigits = std::array<std::uint16_t, kCells>;

// A completed board: the digit of each cell, by cell index.
using SolvedGrid = std::array<std::uint8_t, kCells>;

// How many ways there are to give every cell one of its allowed digits so that no row,
// column or quadrant holds a digit twice, counted up to `limit` (the search stops there).
// `first`, when given, receives the first completion found, if any.
int countSolutions(const CellDigits& allowed, int limit, SolvedGrid* first = nullptr);

// The same count as built for any processor, which countSolutions runs where the
// processor lacks the wider instructions; the tests hold the two to each other.
int countSolutionsPortable(const CellDigits& allowed, int limit, SolvedGrid* first = nullptr);

}  // namespace gw
