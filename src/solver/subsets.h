// SPDX-License-Identifier: GPL-3.0-or-later
// The naked-subset search of one unit: which combination of its cells Think applies
// next. Think tests every combination of two to five cells of a unit in depth-first
// order, each before the combinations that extend it, against the marks as they stand
// at that moment, and applies each one whose cells show as many digits as there are
// cells, removing those digits from the unit's other cells. Only the combinations that
// remove something change anything; this finds them one after the other.
#pragma once

#include <array>
#include <cstdint>

namespace gw {

// The largest naked subset that Think looks for.
inline constexpr int kMaxSubset = 5;

// Marks counted by table: without a population-count instruction in the target's base
// set, std::popcount becomes a library call, and the subset search counts constantly.
inline constexpr std::array<std::uint8_t, 512> kMarkCounts = [] {
    std::array<std::uint8_t, 512> counts{};
    for (unsigned m = 1; m < 512; ++m) counts[m] = std::uint8_t(counts[m & (m - 1)] + 1);
    return counts;
}();
inline int countOf(unsigned marks) { return kMarkCounts[marks & 0x1FF]; }

// `marks` holds the nine cells' marks in position order (bit d−1 for d). Returns the
// first combination visited after `after` (a position set; 0 starts from the beginning)
// that has as many digits as cells and would remove a mark from another cell of the
// unit, as a position set; 0 when there is none. `any` tells whether any combination at
// all would remove a mark.
unsigned nextSubset(const std::uint16_t* marks, unsigned after, bool& any);

}  // namespace gw
