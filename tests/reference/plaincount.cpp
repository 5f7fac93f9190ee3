// SPDX-License-Identifier: GPL-3.0-or-later
// The plain solution count that the fast one is held to: candidates as bit masks, naked
// and hidden singles and locked candidates drawn until nothing follows, then each digit
// of the cell with the fewest candidates tried on a copy. Only cells and units that
// changed are looked at again.
#include "plaincount.h"

#include <bit>
#include <utility>

namespace gw {
namespace {

constexpr std::uint16_t kAllDigits = 0x1FF;

struct Tables {
    std::array<std::array<std::uint8_t, 9>, 27> units{};  // rows 0..8, columns 9..17, quadrants 18..26
    std::array<std::array<std::uint8_t, 20>, kCells> peers{};
    std::array<std::uint32_t, kCells> unitsOf{};  // bit u for each unit u of the cell
    // lines[0] the rows, lines[1] the columns, each from its first cell to its last.
    std::array<std::array<std::array<std::uint8_t, 9>, 9>, 2> lines{};
};

constexpr Tables makeTables() {
    Tables t;
    std::array<int, 27> filled{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) t.lines[0][r][c] = t.lines[1][c][r] = std::uint8_t(cellAt(r, c));
    for (int k = 0; k < kCells; ++k) {
        const int r = getRow(9 * k), c = getColumn(9 * k), q = getQuadrant(9 * k);
        for (const int u : {r, 9 + c, 18 + q}) {
            t.units[u][filled[u]++] = std::uint8_t(k);
            t.unitsOf[k] |= std::uint32_t(1) << u;
        }
        int n = 0;
        for (int i = 0; i < kCells; ++i)
            if (i != k && (getRow(9 * i) == r || getColumn(9 * i) == c || getQuadrant(9 * i) == q))
                t.peers[k][n++] = std::uint8_t(i);
    }
    return t;
}

constexpr Tables kTables = makeTables();

// A set of cells, bit k mod 64 of word k / 64 for cell k.
struct CellSet {
    std::array<std::uint64_t, 2> words{};

    bool has(int k) const { return words[k / 64] >> (k % 64) & 1; }
    void add(int k) { words[k / 64] |= std::uint64_t(1) << (k % 64); }
    void drop(int k) { words[k / 64] &= ~(std::uint64_t(1) << (k % 64)); }
    bool empty() const { return (words[0] | words[1]) == 0; }
    // Takes out and returns the lowest cell of the set, which must not be empty.
    int take() {
        const int w = words[0] ? 0 : 1;
        const int k = 64 * w + std::countr_zero(words[w]);
        words[w] &= words[w] - 1;
        return k;
    }
};

constexpr CellSet kEveryCell{{~std::uint64_t(0), (std::uint64_t(1) << (kCells - 64)) - 1}};

// A point of the search: every cell's candidates, and the open cells, whose digit has not
// yet been taken out of their peers.
struct Position {
    std::array<std::uint16_t, kCells> candidates;
    CellSet open;
};

// Draws the consequences of a change to the cells `changed` (and to the units that hold
// them); false when a cell or a unit runs out of room for a digit.
class Settle {
public:
    Settle(Position& p, CellSet changed, std::uint32_t units) : p_(p), changed_(changed), units_(units) {}

    bool run() {
        for (;;) {
            if (!nakedSingles()) return false;
            if (units_) {
                if (!hiddenSingles()) return false;
                if (!changed_.empty()) continue;
            }
            if (!lockedCandidates()) return true;
        }
    }

private:
    // A settled cell's digit has left its peers: no line or quadrant offers it elsewhere.
    std::uint16_t openCandidates(int k) const { return p_.open.has(k) ? p_.candidates[k] : 0; }

    // Takes `digits` out of cell k's candidates.
    void remove(int k, std::uint16_t digits) {
        if (!(p_.candidates[k] & digits)) return;
        p_.candidates[k] &= std::uint16_t(~digits);
        changed_.add(k);
        units_ |= kTables.unitsOf[k];
    }

    // An open cell with one candidate takes it out of its peers.
    bool nakedSingles() {
        while (!changed_.empty()) {
            const int k = changed_.take();
            const std::uint16_t c = p_.candidates[k];
            if (c == 0) return false;
            if ((c & (c - 1)) || !p_.open.has(k)) continue;
            p_.open.drop(k);
            for (const std::uint8_t peer : kTables.peers[k]) remove(peer, c);
        }
        return true;
    }

    // A digit with one place in a unit goes there.
    bool hiddenSingles() {
        for (std::uint32_t units = std::exchange(units_, 0); units; units &= units - 1) {
            const auto& unit = kTables.units[std::countr_zero(units)];
            std::uint16_t once = 0, twice = 0, settled = 0;
            for (const std::uint8_t k : unit) {
                const std::uint16_t c = p_.candidates[k];
                if (!p_.open.has(k)) {
                    settled |= c;
                } else {
                    twice |= once & c;
                    once |= c;
                }
            }
            if ((once | settled) != kAllDigits) return false;
            for (std::uint16_t single = once & std::uint16_t(~(twice | settled)); single; single &= std::uint16_t(single - 1)) {
                const std::uint16_t bit = single & std::uint16_t(-single);
                int at = -1;
                for (const std::uint8_t k : unit)
                    if (p_.candidates[k] & bit) at = k;
                if (at < 0) return false;  // its one place went to another digit of this unit
                remove(at, std::uint16_t(~bit & kAllDigits));
            }
        }
        return true;
    }

    // Where a row or column crosses a quadrant: a digit that the quadrant keeps to that
    // line leaves the rest of the line, and a digit that the line keeps to that quadrant
    // leaves the rest of the quadrant. True when a candidate was removed.
    bool lockedCandidates() {
        for (const auto& lines : kTables.lines) {
            std::array<std::array<std::uint16_t, 3>, 9> segment{};  // candidates of line l in quadrant j
            for (int l = 0; l < 9; ++l)
                for (int j = 0; j < 3; ++j)
                    segment[l][j] = openCandidates(lines[l][3 * j]) | openCandidates(lines[l][3 * j + 1]) |
                                    openCandidates(lines[l][3 * j + 2]);
            for (int l = 0; l < 9; ++l) {
                const int l1 = l / 3 * 3 + (l + 1) % 3, l2 = l / 3 * 3 + (l + 2) % 3;  // the band's other lines
                for (int j = 0; j < 3; ++j) {
                    const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
                    if (const auto claimed = std::uint16_t(segment[l][j] & ~(segment[l][j1] | segment[l][j2])))
                        for (int t = 0; t < 3; ++t) {
                            remove(lines[l1][3 * j + t], claimed);
                            remove(lines[l2][3 * j + t], claimed);
                        }
                    if (const auto pointing = std::uint16_t(segment[l][j] & ~(segment[l1][j] | segment[l2][j])))
                        for (int t = 0; t < 3; ++t) {
                            remove(lines[l][3 * j1 + t], pointing);
                            remove(lines[l][3 * j2 + t], pointing);
                        }
                }
            }
        }
        return !changed_.empty();
    }

    Position& p_;
    CellSet changed_;      // cells whose candidates changed since their last look
    std::uint32_t units_;  // units with such a cell since their last look
};

class Search {
public:
    Search(int limit, SolvedGrid* first) : limit_(limit), first_(first) {}

    void run(Position p, CellSet changed, std::uint32_t units) {
        if (!Settle(p, changed, units).run()) return;
        // The open cell with the fewest candidates; among those, the one whose candidates
        // most of its peers share, so that either guess removes the most.
        int best = -1, fewest = 10, bestShare = -1;
        for (CellSet open = p.open; !open.empty();) {
            const int k = open.take();
            const int n = std::popcount(p.candidates[k]);
            if (n > fewest) continue;
            int share = 0;
            for (const std::uint8_t peer : kTables.peers[k]) share += (p.candidates[peer] & p.candidates[k]) != 0;
            if (n < fewest || share > bestShare) best = k, fewest = n, bestShare = share;
        }
        if (best < 0) {
            if (++found == 1 && first_)
                for (int k = 0; k < kCells; ++k) (*first_)[k] = std::uint8_t(std::countr_zero(p.candidates[k]) + 1);
            return;
        }
        CellSet guessed;
        guessed.add(best);
        for (std::uint16_t digits = p.candidates[best]; digits && found < limit_; digits &= std::uint16_t(digits - 1)) {
            Position next = p;
            next.candidates[best] = digits & std::uint16_t(-digits);
            run(next, guessed, kTables.unitsOf[best]);
        }
    }

    int found = 0;

private:
    int limit_;
    SolvedGrid* first_;
};

}  // namespace

int plainCountSolutions(const CellDigits& allowed, int limit, SolvedGrid* first) {
    if (limit <= 0) return 0;
    Position start;
    for (int k = 0; k < kCells; ++k) start.candidates[k] = allowed[k] & kAllDigits;
    start.open = kEveryCell;
    Search search(limit, first);
    search.run(start, kEveryCell, (std::uint32_t(1) << 27) - 1);
    return search.found;
}

}  // namespace gw
