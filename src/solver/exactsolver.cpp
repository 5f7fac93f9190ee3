// The search behind countSolutions: candidates as bit masks, naked and hidden singles
// drawn until nothing follows, then each digit of the cell with the fewest candidates
// tried on a copy.
#include "solver/exactsolver.h"

#include <bit>

namespace gw {
namespace {

constexpr std::uint16_t kAllDigits = 0x1FF;

struct Tables {
    std::array<std::array<std::uint8_t, 9>, 27> units{};  // rows 0..8, columns 9..17, quadrants 18..26
    std::array<std::array<std::uint8_t, 20>, kCells> peers{};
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
        for (const int u : {r, 9 + c, 18 + q}) t.units[u][filled[u]++] = std::uint8_t(k);
        int n = 0;
        for (int i = 0; i < kCells; ++i)
            if (i != k && (getRow(9 * i) == r || getColumn(9 * i) == c || getQuadrant(9 * i) == q))
                t.peers[k][n++] = std::uint8_t(i);
    }
    return t;
}

constexpr Tables kTables = makeTables();

// A point of the search: every cell's candidates, and the cells still open, whose digit
// has not yet been taken out of their peers (bit k mod 64 of word k / 64).
struct Position {
    std::array<std::uint16_t, kCells> candidates;
    std::array<std::uint64_t, 2> open;
};

// Locked candidates, where a row or column crosses a quadrant: a digit that the quadrant
// keeps to that line leaves the rest of the line, and a digit that the line keeps to that
// quadrant leaves the rest of the quadrant. True when a candidate was removed.
bool lockedCandidates(Position& p) {
    bool progress = false;
    const auto remove = [&](const std::uint8_t* cells, std::uint16_t digits) {
        for (int t = 0; t < 3; ++t) {
            if (p.candidates[cells[t]] & digits) {
                p.candidates[cells[t]] &= std::uint16_t(~digits);
                progress = true;
            }
        }
    };
    for (const auto& lines : kTables.lines) {
        std::array<std::array<std::uint16_t, 3>, 9> segment{};  // candidates of line l in quadrant j
        for (int l = 0; l < 9; ++l)
            for (int j = 0; j < 3; ++j)
                segment[l][j] = p.candidates[lines[l][3 * j]] | p.candidates[lines[l][3 * j + 1]] |
                                p.candidates[lines[l][3 * j + 2]];
        for (int l = 0; l < 9; ++l) {
            const int l1 = l / 3 * 3 + (l + 1) % 3, l2 = l / 3 * 3 + (l + 2) % 3;  // the band's other lines
            for (int j = 0; j < 3; ++j) {
                const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
                if (const auto claimed = std::uint16_t(segment[l][j] & ~(segment[l][j1] | segment[l][j2]))) {
                    remove(&lines[l1][3 * j], claimed);
                    remove(&lines[l2][3 * j], claimed);
                }
                if (const auto pointing = std::uint16_t(segment[l][j] & ~(segment[l1][j] | segment[l2][j]))) {
                    remove(&lines[l][3 * j1], pointing);
                    remove(&lines[l][3 * j2], pointing);
                }
            }
        }
    }
    return progress;
}

// Draws every consequence of single candidates and locked candidates; false when a cell
// or a unit runs out of room for a digit.
bool settle(Position& p) {
    for (;;) {
        bool progress = false;
        // Naked singles: an open cell with one candidate takes it out of its peers.
        for (int w = 0; w < 2; ++w) {
            for (std::uint64_t bits = p.open[w]; bits; bits &= bits - 1) {
                const int k = 64 * w + std::countr_zero(bits);
                const std::uint16_t c = p.candidates[k];
                if (c == 0) return false;
                if (c & (c - 1)) continue;
                p.open[w] &= ~(std::uint64_t(1) << (k % 64));
                for (const std::uint8_t peer : kTables.peers[k]) {
                    if (p.candidates[peer] & c) {
                        p.candidates[peer] &= std::uint16_t(~c);
                        if (p.candidates[peer] == 0) return false;
                    }
                }
                progress = true;
            }
        }
        if (progress) continue;
        // Hidden singles: a digit with one place in a unit goes there.
        for (const auto& unit : kTables.units) {
            std::uint16_t once = 0, twice = 0;
            for (const std::uint8_t k : unit) {
                twice |= once & p.candidates[k];
                once |= p.candidates[k];
            }
            if (once != kAllDigits) return false;
            for (std::uint16_t single = once & std::uint16_t(~twice); single; single &= std::uint16_t(single - 1)) {
                const std::uint16_t bit = single & std::uint16_t(-single);
                int at = -1;
                for (const std::uint8_t k : unit)
                    if (p.candidates[k] & bit) at = k;
                if (at < 0) return false;  // its one place went to another digit of this unit
                if (p.candidates[at] != bit) {
                    p.candidates[at] = bit;
                    progress = true;
                }
            }
        }
        if (!progress && !lockedCandidates(p)) return true;
    }
}

class Search {
public:
    Search(int limit, SolvedGrid* first) : limit_(limit), first_(first) {}

    void run(Position p) {
        if (!settle(p)) return;
        int best = -1, fewest = 10;
        for (int w = 0; w < 2 && fewest > 2; ++w) {
            for (std::uint64_t bits = p.open[w]; bits; bits &= bits - 1) {
                const int k = 64 * w + std::countr_zero(bits);
                if (const int n = std::popcount(p.candidates[k]); n < fewest) {
                    best = k;
                    fewest = n;
                    if (n == 2) break;
                }
            }
        }
        if (best < 0) {
            if (++found == 1 && first_)
                for (int k = 0; k < kCells; ++k) (*first_)[k] = std::uint8_t(std::countr_zero(p.candidates[k]) + 1);
            return;
        }
        for (std::uint16_t digits = p.candidates[best]; digits && found < limit_; digits &= std::uint16_t(digits - 1)) {
            Position next = p;
            next.candidates[best] = digits & std::uint16_t(-digits);
            run(next);
        }
    }

    int found = 0;

private:
    int limit_;
    SolvedGrid* first_;
};

}  // namespace

int countSolutions(const CellDigits& allowed, int limit, SolvedGrid* first) {
    if (limit <= 0) return 0;
    Position start;
    for (int k = 0; k < kCells; ++k) start.candidates[k] = allowed[k] & kAllDigits;
    start.open = {~std::uint64_t(0), (std::uint64_t(1) << (kCells - 64)) - 1};
    Search search(limit, first);
    search.run(start);
    return search.found;
}

}  // namespace gw
