// SPDX-License-Identifier: GPL-3.0-or-later
// The board as the ladder sees it: placed digits and candidates, cell by cell in reading
// order, and the tables of units and peers that every finder walks.
//
// Numbering, fixed once here for the whole floor:
//   cell       i = 9·row + column, 0..80 (reading order, not the window's quadrant order)
//   candidate  c = 9·cell + digit − 1, 0..728 (so candidates sort in reading order, and
//              within a cell by digit)
//   unit       u = row 0..8, 9 + column 0..8, 18 + box 0..8 (boxes numbered like cells)
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace gw::ladder {

inline constexpr int kCellCount = 81;
inline constexpr int kCandidateCount = 729;
inline constexpr int kUnitCount = 27;
inline constexpr std::uint16_t kAllDigits = 0x1FF;

constexpr int rowOf(int cell) { return cell / 9; }
constexpr int columnOf(int cell) { return cell % 9; }
constexpr int boxOf(int cell) { return 3 * (cell / 27) + (cell % 9) / 3; }
constexpr int candidate(int cell, int digit) { return 9 * cell + digit - 1; }
constexpr int cellOf(int cand) { return cand / 9; }
constexpr int digitOf(int cand) { return cand % 9 + 1; }
constexpr std::uint16_t bitOf(int digit) { return std::uint16_t(1u << (digit - 1)); }
// The lowest digit of a set of digit bits.
inline int firstDigit(std::uint16_t digits) { return std::countr_zero(unsigned(digits)) + 1; }
inline int digitCount(std::uint16_t digits) { return std::popcount(unsigned(digits)); }

enum class UnitType : std::uint8_t { Row, Column, Box };
constexpr UnitType unitType(int unit) { return UnitType(unit / 9); }

// The nine cells of each unit, in reading order.
const std::array<std::array<std::uint8_t, 9>, kUnitCount>& unitCells();
// The row, column and box of each cell, as unit numbers.
const std::array<std::array<std::uint8_t, 3>, kCellCount>& cellUnits();
// The 20 other cells that share a unit with each cell, ascending.
const std::array<std::array<std::uint8_t, 20>, kCellCount>& peers();
// Whether two different cells share a unit.
bool sees(int a, int b);

// A set of cells as bits 0..80.
struct CellSet {
    std::uint64_t lo = 0;  // cells 0..63
    std::uint32_t hi = 0;  // cells 64..80

    constexpr bool has(int i) const { return i < 64 ? (lo >> i) & 1 : (hi >> (i - 64)) & 1; }
    constexpr void add(int i) { i < 64 ? lo |= std::uint64_t(1) << i : hi |= std::uint32_t(1) << (i - 64); }
    constexpr void erase(int i) { i < 64 ? lo &= ~(std::uint64_t(1) << i) : hi &= ~(std::uint32_t(1) << (i - 64)); }
    int size() const { return std::popcount(lo) + std::popcount(hi); }
    bool empty() const { return lo == 0 && hi == 0; }
    int first() const { return lo ? std::countr_zero(lo) : 64 + std::countr_zero(hi); }
    CellSet operator&(const CellSet& o) const { return {lo & o.lo, hi & o.hi}; }
    CellSet operator|(const CellSet& o) const { return {lo | o.lo, hi | o.hi}; }
    CellSet minus(const CellSet& o) const { return {lo & ~o.lo, hi & ~o.hi}; }
    friend bool operator==(const CellSet&, const CellSet&) = default;
    // Calls f(cell) for each cell, ascending.
    template <class F> void each(F f) const {
        for (std::uint64_t b = lo; b; b &= b - 1) f(std::countr_zero(b));
        for (std::uint32_t b = hi; b; b &= b - 1) f(64 + std::countr_zero(b));
    }
};
// The peers of a cell as a set, and a unit's cells as a set.
const CellSet& peerSet(int cell);
const CellSet& unitSet(int unit);

struct Grid {
    std::array<std::uint16_t, kCellCount> cand{};  // open cell: its candidates; placed cell: its digit's bit
    std::array<std::uint8_t, kCellCount> value{};  // the placed digit, 0 while open

    bool placed(int cell) const { return value[cell] != 0; }
    bool has(int cell, int digit) const { return !placed(cell) && (cand[cell] >> (digit - 1)) & 1; }
    bool hasCandidate(int c) const { return has(cellOf(c), digitOf(c)); }
    // The placement as the double-click makes it: the digit goes in, and out of the
    // candidates of the cell's peers.
    void place(int cell, int digit);
    void remove(int c) { cand[cellOf(c)] &= std::uint16_t(~bitOf(digitOf(c))); }
    // The open cells of a unit that may take a digit.
    CellSet cellsWith(int digit, int unit) const;
    // Every open cell that may take a digit.
    CellSet cellsWith(int digit) const;
    int openCount() const;

    friend bool operator==(const Grid&, const Grid&) = default;
};

}  // namespace gw::ladder
