// SPDX-License-Identifier: GPL-3.0-or-later
// The ladder's unit and peer tables, built once at compile time, and the board's moves.
#include "ladder/grid.h"

namespace gw::ladder {
namespace {

// Works out once which cells share a row, column or box, and answers the finders' lookups from
// that single constant table. Grid's moves walk the same table: placing a digit strikes it from
// the open peers, so later searches need only test candidate bits. Placed cells keep their own
// digit's bit, which is why searches also check that a cell is open.
struct Tables {
    std::array<std::array<std::uint8_t, 9>, kUnitCount> units{};
    std::array<std::array<std::uint8_t, 3>, kCellCount> unitsOf{};
    std::array<std::array<std::uint8_t, 20>, kCellCount> peers{};
    std::array<CellSet, kCellCount> peerSets{};
    std::array<CellSet, kUnitCount> unitSets{};
};

constexpr Tables makeTables() {
    Tables t;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            t.units[i][j] = std::uint8_t(9 * i + j);
            t.units[9 + i][j] = std::uint8_t(9 * j + i);
            // Here i is the box and j the place within it: i = 4, j = 5 gives row 4, column 5,
            // cell 41.
            t.units[18 + i][j] = std::uint8_t(9 * (3 * (i / 3) + j / 3) + 3 * (i % 3) + j % 3);
        }
    for (int k = 0; k < kCellCount; ++k) {
        t.unitsOf[k] = {std::uint8_t(rowOf(k)), std::uint8_t(9 + columnOf(k)), std::uint8_t(18 + boxOf(k))};
        int n = 0;
        // The joined test takes a cell once even if it shares both line and box, so 8 + 8 + 4 = 20
        // entries exactly fill the array.
        for (int o = 0; o < kCellCount; ++o)
            if (o != k && (rowOf(o) == rowOf(k) || columnOf(o) == columnOf(k) || boxOf(o) == boxOf(k))) {
                t.peers[k][n++] = std::uint8_t(o);
                t.peerSets[k].add(o);
            }
    }
    for (int u = 0; u < kUnitCount; ++u)
        for (const std::uint8_t k : t.units[u]) t.unitSets[u].add(k);
    return t;
}

constexpr Tables kTables = makeTables();

}  // namespace

const std::array<std::array<std::uint8_t, 9>, kUnitCount>& unitCells() { return kTables.units; }
const std::array<std::array<std::uint8_t, 3>, kCellCount>& cellUnits() { return kTables.unitsOf; }
const std::array<std::array<std::uint8_t, 20>, kCellCount>& peers() { return kTables.peers; }
const CellSet& peerSet(int cell) { return kTables.peerSets[cell]; }
const CellSet& unitSet(int unit) { return kTables.unitSets[unit]; }
// False when a equals b, since a cell is left out of its own peers.
bool sees(int a, int b) { return kTables.peerSets[a].has(b); }

void Grid::place(int cell, int digit) {
    value[cell] = std::uint8_t(digit);
    cand[cell] = bitOf(digit);
    const std::uint16_t keep = std::uint16_t(~bitOf(digit));
    // Placed peers are skipped: a repeated digit would otherwise clear the bit that records their
    // own placement.
    for (const std::uint8_t p : kTables.peers[cell])
        if (!value[p]) cand[p] &= keep;
}

CellSet Grid::cellsWith(int digit, int unit) const {
    CellSet s;
    const std::uint16_t bit = bitOf(digit);
    for (const std::uint8_t k : kTables.units[unit])
        if (!value[k] && (cand[k] & bit)) s.add(k);
    return s;
}

CellSet Grid::cellsWith(int digit) const {
    CellSet s;
    const std::uint16_t bit = bitOf(digit);
    for (int k = 0; k < kCellCount; ++k)
        if (!value[k] && (cand[k] & bit)) s.add(k);
    return s;
}

int Grid::openCount() const {
    int n = 0;
    for (const std::uint8_t v : value) n += v == 0;
    return n;
}

}  // namespace gw::ladder
