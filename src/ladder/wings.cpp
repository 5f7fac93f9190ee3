// SPDX-License-Identifier: GPL-3.0-or-later
// Wings: XY-Wing, XYZ-Wing, W-Wing, and remote pairs. Each joins cells of two or three
// candidates so that one of two ends must take a digit, and the cells that see both
// ends lose it.
#include "ladder/rungs.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace gw::ladder {
namespace {

// The placed test comes first, so a solved cell never counts as one with two open digits.
bool bivalue(const Grid& grid, int cell) { return !grid.placed(cell) && digitCount(grid.cand[cell]) == 2; }

// A cell with its candidates: "r2c2 (1, 2)".
Words pencilWords(const Grid& grid, int cell) {
    Words digits;
    bool first = true;
    // Each pass puts a digit in front of the words so far, so running downwards makes the list
    // read upwards: for candidates 1, 2 and 5 it grows from "5" to "2, 5" to "1, 2, 5".
    for (int d = 9; d >= 1; --d) {
        if (!(grid.cand[cell] & bitOf(d))) continue;
        digits = first ? Words(std::to_string(d)) : Words{GW_WORDS("Think", "%1, %2"), {std::to_string(d), digits}};
        first = false;
    }
    return {GW_WORDS("Ladder", "%1 (%2)"), {cellWords(cell), digits}};
}

// Lists only candidates that are really there: a doomed cell without any of the digits adds
// nothing. An empty result therefore means that the pattern changes nothing on the board.
std::vector<int> removalsOf(const CellSet& doomed, std::uint16_t digits, const Grid& grid) {
    std::vector<int> removed;
    doomed.each([&](int k) {
        for (std::uint16_t b = grid.cand[k] & digits; b; b &= b - 1) removed.push_back(candidate(k, firstDigit(b)));
    });
    return removed;
}

// Marks every candidate of the cells in step.cells, so the caller must fill that list first.
void marksOf(const Grid& grid, Step& step) {
    step.marks.clear();
    for (const int k : step.cells)
        for (std::uint16_t b = grid.cand[k]; b; b &= b - 1) step.marks.push_back(candidate(k, firstDigit(b)));
    normalise(step.marks);
}

// The common ending of both wings: the finder has proved that one of the three cells takes z, and
// passes as doomed the cells that see every cell that might be it.
bool wing(const Grid& grid, int pivot, int pincer1, int pincer2, CellSet doomed, int z, bool xyz, Step& step) {
    // The wing's own cells carry the proof, so none of them may lose z.
    doomed.erase(pivot);
    doomed.erase(pincer1);
    doomed.erase(pincer2);
    std::vector<int> removed = removalsOf(doomed, bitOf(z), grid);
    // The step is still untouched here, so the finder can go on to its next pair of pincers.
    if (removed.empty()) return false;
    step.technique = xyz ? "xyz-wing" : "xy-wing";
    step.score = xyz ? 4.4 : 4.2;
    step.remove = std::move(removed);
    step.cells = {pivot, pincer1, pincer2};
    marksOf(grid, step);
    const Words name = xyz ? Words{GW_WORDS("Ladder", "XYZ-Wing")} : Words{GW_WORDS("Ladder", "XY-Wing")};
    step.words = eliminationWords({GW_WORDS("Ladder", "%1: pivot %2 with pincers %3 and %4"),
                                   {name, pencilWords(grid, pivot), pencilWords(grid, pincer1), pencilWords(grid, pincer2)}},
                                  step.remove);
    // This waits until the words are built and the cells' roles no longer matter.
    normalise(step.cells);
    return true;
}

}  // namespace

bool findXYWing(const Grid& grid, const Context&, Step& step) {
    for (int pivot = 0; pivot < kCellCount; ++pivot) {
        if (!bivalue(grid, pivot)) continue;
        const std::uint16_t xy = grid.cand[pivot];
        // The lowest set bit becomes x and the other y. Fixing which pincer goes with which digit
        // means each pair of pincers is met once, not again with the two swapped.
        const std::uint16_t x = std::uint16_t(xy & -xy), y = std::uint16_t(xy & ~x);
        // The first pincer shares the pivot's lower digit, the second its higher one;
        // both hold the same third digit.
        for (const std::uint8_t p1 : peers()[pivot]) {
            if (!bivalue(grid, p1) || (grid.cand[p1] & xy) != x) continue;
            // The first pincer holds x but not y, so exactly one digit is left over. With a pivot
            // of 2 and 7 and a pincer of 2 and 5, z is 5 and the second pincer must hold exactly 5
            // and 7. If the pivot is 2 the first pincer is 5, if it is 7 the second is.
            const std::uint16_t z = std::uint16_t(grid.cand[p1] & ~x);
            for (const std::uint8_t p2 : peers()[pivot]) {
                if (!bivalue(grid, p2) || grid.cand[p2] != (y | z)) continue;
                // The pivot does not hold z, so a cell need see only the two pincers to lose it.
                if (wing(grid, pivot, p1, p2, peerSet(p1) & peerSet(p2) & grid.cellsWith(firstDigit(z)), firstDigit(z),
                         false, step))
                    return true;
            }
        }
    }
    return false;
}

bool findXYZWing(const Grid& grid, const Context&, Step& step) {
    for (int pivot = 0; pivot < kCellCount; ++pivot) {
        if (grid.placed(pivot) || digitCount(grid.cand[pivot]) != 3) continue;
        const std::uint16_t xyz = grid.cand[pivot];
        const auto& around = peers()[pivot];
        for (std::size_t i = 0; i < around.size(); ++i) {
            const int p1 = around[i];
            if (!bivalue(grid, p1) || (grid.cand[p1] & ~xyz)) continue;
            // The pincers play equal parts here, so each pair is tried in one order only.
            for (std::size_t j = i + 1; j < around.size(); ++j) {
                const int p2 = around[j];
                // Two different pairs out of the pivot's three digits share exactly one digit,
                // which makes z well defined. With a pivot of 1, 4 and 8 and pincers of 1, 4 and
                // 4, 8, z is 4. Equal pairs would share two digits.
                if (!bivalue(grid, p2) || (grid.cand[p2] & ~xyz) || grid.cand[p2] == grid.cand[p1]) continue;
                const int z = firstDigit(grid.cand[p1] & grid.cand[p2]);
                // Here the pivot may be z itself, so a cell must see all three to lose it.
                if (wing(grid, pivot, p1, p2, peerSet(pivot) & peerSet(p1) & peerSet(p2) & grid.cellsWith(z), z, true,
                         step))
                    return true;
            }
        }
    }
    return false;
}

bool findWWing(const Grid& grid, const Context&, Step& step) {
    for (int a = 0; a < kCellCount; ++a) {
        if (!bivalue(grid, a)) continue;
        for (int b = a + 1; b < kCellCount; ++b) {
            // Cells that see each other would simply be a naked pair; this pattern is for equal
            // pairs that lie apart.
            if (!bivalue(grid, b) || grid.cand[b] != grid.cand[a] || sees(a, b)) continue;
            // Either digit may be the joining one, so each gets a turn as x.
            for (std::uint16_t rest = grid.cand[a]; rest; rest &= rest - 1) {
                // x joins the two cells by a strong link; y leaves the cells that see both.
                const int x = firstDigit(rest);
                const int y = firstDigit(std::uint16_t(grid.cand[a] & ~bitOf(x)));
                CellSet doomed = peerSet(a) & peerSet(b) & grid.cellsWith(y);
                // Checked before the units are searched. The remaining cells all hold y, so the
                // removals below cannot come out empty.
                if (doomed.empty()) continue;
                for (int u = 0; u < kUnitCount; ++u) {
                    const CellSet link = grid.cellsWith(x, u);
                    // If a and b were both x, neither p nor q could be, and the unit would have no
                    // place for x. So at least one of a and b is y. That needs exactly two places
                    // for x, both outside a and b.
                    if (link.size() != 2 || link.has(a) || link.has(b)) continue;
                    int p = link.first();
                    CellSet other = link;
                    other.erase(p);
                    int q = other.first();
                    // The link's cells come in board order, so the match with a and b may be the
                    // other way round; both ways are tried before the unit is given up.
                    if (!(sees(p, a) && sees(q, b))) std::swap(p, q);
                    if (!(sees(p, a) && sees(q, b))) continue;
                    step.technique = "w-wing";
                    step.score = 4.4;
                    step.remove = removalsOf(doomed, bitOf(y), grid);
                    step.cells = {a, b, p, q};
                    normalise(step.cells);
                    step.marks = {candidate(a, x), candidate(a, y), candidate(b, x), candidate(b, y), candidate(p, x),
                                  candidate(q, x)};
                    normalise(step.marks);
                    step.units = {u};
                    // Read from a to b: if a is not y it is x, so p is not x, q is, b is not x,
                    // and b is y.
                    step.links = {{candidate(a, y), candidate(a, x), true},
                                  {candidate(a, x), candidate(p, x), false},
                                  {candidate(p, x), candidate(q, x), true},
                                  {candidate(q, x), candidate(b, x), false},
                                  {candidate(b, x), candidate(b, y), true}};
                    step.words = eliminationWords(
                        {GW_WORDS("Ladder", "W-Wing: %1 and %2 hold %3, joined by %4 on %5 in %6"),
                         {cellWords(a), cellWords(b), digitListWords(grid.cand[a]), std::to_string(x),
                          cellListWords({std::min(p, q), std::max(p, q)}), unitWords(u)}},
                        step.remove);
                    return true;
                }
            }
        }
    }
    return false;
}

bool findRemotePair(const Grid& grid, const Context&, Step& step) {
    for (int x = 1; x <= 8; ++x)
        for (int y = x + 1; y <= 9; ++y) {
            const std::uint16_t pair = std::uint16_t(bitOf(x) | bitOf(y));
            std::array<std::uint8_t, kCellCount> cells{};
            int count = 0;
            for (int k = 0; k < kCellCount; ++k)
                if (!grid.placed(k) && grid.cand[k] == pair) cells[count++] = std::uint8_t(k);
            // The shortest useful chain has three steps, hence four cells.
            if (count < 4) continue;
            const CellSet holders = grid.cellsWith(x) | grid.cellsWith(y);
            for (int from = 0; from < count; ++from) {
                // Breadth first from one cell over cells of the same pair that see each
                // other: cells an odd number of steps apart hold different digits of it.
                std::array<int, kCellCount> dist{}, parent{};
                // A distance of -1 means not reached. These arrays, like the queue, hold positions
                // in the list of pair cells, not board cells.
                dist.fill(-1);
                std::array<int, kCellCount> queue{};
                int head = 0, tail = 0;
                dist[from] = 0;
                queue[tail++] = from;
                while (head < tail) {
                    const int i = queue[head++];
                    for (int j = 0; j < count; ++j)
                        if (dist[j] < 0 && sees(cells[i], cells[j])) {
                            dist[j] = dist[i] + 1;
                            parent[j] = i;
                            queue[tail++] = j;
                        }
                }
                for (int to = from + 1; to < count; ++to) {
                    // Cells an even number of steps apart hold the same digit, and one step is a
                    // plain naked pair. Unreached cells, at -1, drop out here too.
                    if (dist[to] < 3 || dist[to] % 2 == 0) continue;
                    const CellSet doomed = peerSet(cells[from]) & peerSet(cells[to]) & holders;
                    if (doomed.empty()) continue;
                    std::vector<int> chain;
                    // The parents lead from the far end back to the start, which has none of its
                    // own and is added after the loop; reversing then puts the start first.
                    for (int i = to; i != from; i = parent[i]) chain.push_back(cells[i]);
                    chain.push_back(cells[from]);
                    std::reverse(chain.begin(), chain.end());
                    CellSet outside = doomed;
                    for (const int k : chain) outside.erase(k);
                    // The two ends hold different digits of the pair, so a cell that sees both can
                    // take neither: both digits go.
                    std::vector<int> removed = removalsOf(outside, pair, grid);
                    if (removed.empty()) continue;
                    step.technique = "remote-pair";
                    step.score = 4.7;
                    step.remove = std::move(removed);
                    step.cells = chain;
                    step.links.clear();
                    // Along the chain: each cell's two digits strongly linked, the next
                    // cell's same digit weakly.
                    int off = x, on = y;
                    // The roles swap at each cell. With the pair 3 and 8 over four cells: if the
                    // first is not 3 it is 8, the second 3, the third 8 and the last 3. So one end
                    // is 3, and by the same argument one is 8.
                    for (std::size_t i = 0; i < chain.size(); ++i) {
                        step.links.push_back({candidate(chain[i], off), candidate(chain[i], on), true});
                        if (i + 1 < chain.size()) step.links.push_back({candidate(chain[i], on), candidate(chain[i + 1], on), false});
                        std::swap(off, on);
                    }
                    marksOf(grid, step);
                    step.words = eliminationWords(
                        {GW_WORDS("Ladder", "remote pair: %1 alternate along %2"), {digitListWords(pair), cellListWords(chain)}},
                        step.remove);
                    // The words and links needed the cells in chain order, so they are rearranged
                    // only now.
                    normalise(step.cells);
                    return true;
                }
            }
        }
    return false;
}

}  // namespace gw::ladder
