// SPDX-License-Identifier: GPL-3.0-or-later
// Making puzzles: grid, then givens taken away, then the grade.
#include "grade/generate.h"

#include "solver/exactsolver.h"

#include <array>
#include <chrono>
#include <random>
#include <bit>
#include <numeric>
#include <vector>

namespace gw {
namespace {

// Makes a puzzle by filling a random grid, taking givens away while the solution stays unique, and
// starting over until the rating has the requested grade. The digit arrays run in reading order,
// and solutionsOf translates them to the board's cell numbers for the exact counter. Once a seed
// is fixed, every random choice is drawn from one PuzzleRandom passed along by reference. Changing
// the number or order of its draws therefore changes which puzzle a seed gives.
constexpr int boxOf(int i) { return (i / 27) * 3 + (i % 9) / 3; }

// Fills the open cells of `grid` by backtracking, the cell with fewest choices first (the
// lowest such cell), its digits in a random order.
class GridFiller {
public:
    explicit GridFiller(PuzzleRandom& random) : random_(random) {}

    // Rebuilds the used-digit masks from the grid, so one filler can serve several grids. Digits
    // already present must not clash, as that is not checked. On failure the open cells are 0
    // again.
    bool fill(std::array<std::uint8_t, kCells>& grid) {
        rows_.fill(0);
        columns_.fill(0);
        boxes_.fill(0);
        for (int i = 0; i < kCells; ++i)
            if (grid[i]) mark(i, grid[i], true);
        return search(grid);
    }

private:
    // Clearing a bit is right only because a digit stands at most once in each row, column and
    // box; search keeps to that by trying free digits alone.
    void mark(int i, int d, bool on) {
        const std::uint16_t bit = std::uint16_t(1u << (d - 1));
        if (on) {
            rows_[i / 9] |= bit;
            columns_[i % 9] |= bit;
            boxes_[boxOf(i)] |= bit;
        } else {
            rows_[i / 9] &= std::uint16_t(~bit);
            columns_[i % 9] &= std::uint16_t(~bit);
            boxes_[boxOf(i)] &= std::uint16_t(~bit);
        }
    }

    bool search(std::array<std::uint8_t, kCells>& grid) {
        // Starting at 10 lets even a cell with nine choices be taken. The scan stops at a cell
        // with one choice or none; with none, the digit loop below does not run and the search
        // steps back.
        int best = -1, fewest = 10;
        std::uint16_t choices = 0;
        for (int i = 0; i < kCells && fewest > 1; ++i) {
            if (grid[i]) continue;
            const std::uint16_t free = std::uint16_t(~(rows_[i / 9] | columns_[i % 9] | boxes_[boxOf(i)]) & 0x1FF);
            const int n = std::popcount(free);
            if (n < fewest) {
                best = i;
                fewest = n;
                choices = free;
            }
        }
        if (best < 0) return true;
        int digits[9], count = 0;
        for (int d = 1; d <= 9; ++d)
            if (choices >> (d - 1) & 1) digits[count++] = d;
        // A Fisher-Yates shuffle from the end; a single choice draws no random number.
        for (int n = count; n > 1; --n) std::swap(digits[n - 1], digits[random_.below(std::uint32_t(n))]);
        for (int j = 0; j < count; ++j) {
            grid[best] = std::uint8_t(digits[j]);
            mark(best, digits[j], true);
            if (search(grid)) return true;
            // Only the masks need undoing here, since the next digit overwrites the cell.
            mark(best, digits[j], false);
        }
        // The cell must be open again before stepping back, or later searches would skip it as
        // filled.
        grid[best] = 0;
        return false;
    }

    PuzzleRandom& random_;
    std::array<std::uint16_t, 9> rows_{}, columns_{}, boxes_{};
};

int solutionsOf(const std::array<std::uint8_t, kCells>& digits) {
    CellDigits allowed;
    for (int i = 0; i < kCells; ++i)
        allowed[cellOfReading(i)] = digits[i] ? std::uint16_t(1u << (digits[i] - 1)) : std::uint16_t(0x1FF);
    return countSolutions(allowed, 2);
}

// The groups of cells that go together: single cells, or half-turn pairs (and the centre).
std::vector<std::array<int, 2>> orbits(bool symmetric) {
    std::vector<std::array<int, 2>> out;
    for (int i = 0; i < kCells; ++i) {
        // With symmetry, i runs from 0 to 40: cell 0 pairs with 80, and the centre, 40, with
        // itself, giving 41 groups. Without it, each of the 81 cells is paired with itself, so
        // callers can treat both kinds alike.
        if (!symmetric)
            out.push_back({i, i});
        else if (i <= kCells - 1 - i)
            out.push_back({i, kCells - 1 - i});
    }
    return out;
}

}  // namespace

std::uint64_t freshSeed() {
    std::random_device device;
    const std::uint64_t fromDevice = (std::uint64_t(device()) << 32) ^ device();
    // The clock is mixed in so that seeds still differ where random_device yields the same
    // sequence on each run.
    const auto now = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    return PuzzleRandom(fromDevice ^ now).next();
}

std::array<std::uint8_t, kCells> randomGrid(PuzzleRandom& random) {
    std::array<std::uint8_t, kCells> grid{};
    GridFiller(random).fill(grid);  // an empty grid always fills
    return grid;
}

bool isMinimal(const Puzzle& puzzle, bool symmetric) {
    std::array<std::uint8_t, kCells> digits = puzzle.digit;
    if (solutionsOf(digits) != 1) return false;
    for (const auto& [a, b] : orbits(symmetric)) {
        if (!digits[a] && !digits[b]) continue;
        if (symmetric && (!digits[a] || !digits[b])) return false;  // not symmetric
        const std::uint8_t da = digits[a], db = digits[b];
        // Each group is taken out alone and put back before the next, so every test is against the
        // full set of givens. If the solution stays unique, the group was not needed.
        digits[a] = digits[b] = 0;
        const bool unique = solutionsOf(digits) == 1;
        digits[a] = da;
        digits[b] = db;
        if (unique) return false;
    }
    return true;
}

MinimalMaker::MinimalMaker(bool symmetric) : order_(orbits(symmetric)) {}

Puzzle MinimalMaker::next(PuzzleRandom& random) {
    std::array<std::uint8_t, kCells> digits = randomGrid(random);
    // Shuffles the order the previous call left behind, so a result depends on the earlier calls
    // too. Repeating a puzzle takes a new maker as well as the same random stream.
    for (std::size_t n = order_.size(); n > 1; --n) std::swap(order_[n - 1], order_[random.below(std::uint32_t(n))]);
    // A given that cannot go now cannot go later either, when fewer givens remain:
    // one sweep leaves a minimal puzzle.
    for (const auto& [a, b] : order_) {
        const std::uint8_t da = digits[a], db = digits[b];
        digits[a] = digits[b] = 0;
        // Taking givens away cannot lose the grid's own solution, so a count other than 1 means a
        // second one has appeared and the group must return.
        if (solutionsOf(digits) != 1) {
            digits[a] = da;
            digits[b] = db;
        }
    }
    Puzzle puzzle;
    puzzle.digit = digits;
    return puzzle;
}

PuzzleRandom puzzleStream(std::uint64_t seed, std::uint64_t index) {
    // Without the complement, an equal seed and index would give two equal numbers, whose XOR is
    // 0, and all such pairs would share one stream.
    return PuzzleRandom(PuzzleRandom(seed).next() ^ PuzzleRandom(~index).next());
}

std::optional<Generated> generatePuzzle(const GenerateRequest& request, std::uint64_t seed, std::uint64_t index,
                                        const std::atomic<bool>* cancel) {
    // The puzzle's own stream, from the seed and its number alone.
    PuzzleRandom random = puzzleStream(seed, index);
    // A null pointer means the search cannot be cancelled. Relaxed order is enough, as the flag
    // guards no other data.
    const auto cancelled = [&] { return cancel && cancel->load(std::memory_order_relaxed); };
    MinimalMaker maker(request.symmetric);
    Generated out;
    while (!cancelled()) {
        ++out.attempts;
        out.puzzle = maker.next(random);
        // Looks again after the slow digging, so a cancelled search does not go on to rate its
        // puzzle.
        if (cancelled()) break;
        out.rating = ratePuzzle(out.puzzle);
        if (out.rating.grade == request.grade) return out;
    }
    return std::nullopt;
}

}  // namespace gw
