// SPDX-License-Identifier: GPL-3.0-or-later
// The fast solution counter, in both of its builds, against the plain one on every public
// puzzle and on pencil-mark boards made from them (marks that keep the solution, marks
// that lose it, givens taken away so that many solutions appear, limits of 1, 2 and
// more), and against a slow count that only tries digits on a sample of them.
#include "plaincount.h"
#include "puzzlesets.h"

#include "solver/exactsolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <string>
#include <vector>

namespace gw {
namespace {

// Cells here are in reading order, i = 9 × row + column; bit d − 1 for digit d.
using Marks = std::array<std::uint16_t, 81>;

bool peers(int i, int j) {
    return i != j && (i / 9 == j / 9 || i % 9 == j % 9 || (i / 27 == j / 27 && i % 9 / 3 == j % 9 / 3));
}

Marks givensOf(const std::string& puzzle) {
    Marks marks{};
    for (int i = 0; i < 81; ++i) {
        const char c = puzzle[std::size_t(i)];
        marks[i] = c >= '1' && c <= '9' ? std::uint16_t(1u << (c - '1')) : std::uint16_t(0x1FF);
    }
    return marks;
}

CellDigits boardOrder(const Marks& marks) {
    CellDigits allowed{};
    for (int i = 0; i < 81; ++i) allowed[cellOfReading(i)] = marks[i];
    return allowed;
}

// The number of completions up to `limit`: the open cell with the fewest digits left by
// the cells filled so far takes each of them in turn. Nothing else is drawn.
struct SlowCount {
    Marks allowed{};
    std::array<int, 81> grid{};
    int found = 0, limit = 2;

    void search() {
        int best = -1;
        unsigned bestDigits = 0;
        for (int i = 0; i < 81; ++i) {
            if (grid[i]) continue;
            unsigned digits = allowed[i];
            for (int j = 0; j < 81; ++j)
                if (grid[j] && peers(i, j)) digits &= ~(1u << (grid[j] - 1));
            if (best < 0 || std::popcount(digits) < std::popcount(bestDigits)) best = i, bestDigits = digits;
        }
        if (best < 0) {
            ++found;
            return;
        }
        for (int d = 1; d <= 9 && found < limit; ++d) {
            if (!(bestDigits >> (d - 1) & 1)) continue;
            grid[best] = d;
            search();
            grid[best] = 0;
        }
    }
};

int slowCount(const Marks& allowed, int limit) {
    SlowCount count;
    count.allowed = allowed;
    count.limit = limit;
    // A cell with one digit is filled from the start, unless a peer filled so holds it.
    for (int i = 0; i < 81; ++i) {
        if (!std::has_single_bit(allowed[i])) continue;
        const int d = std::countr_zero(allowed[i]) + 1;
        for (int j = 0; j < i; ++j)
            if (count.grid[j] == d && peers(i, j)) return 0;
        count.grid[i] = d;
    }
    count.search();
    return count.found;
}

// Whether `grid` (board order) gives each cell one of its allowed digits, no digit twice
// in a unit.
bool completes(const Marks& allowed, const SolvedGrid& grid) {
    for (int i = 0; i < 81; ++i) {
        const int d = grid[cellOfReading(i)];
        if (d < 1 || d > 9 || !(allowed[i] >> (d - 1) & 1)) return false;
        for (int j = 0; j < i; ++j)
            if (peers(i, j) && grid[cellOfReading(j)] == d) return false;
    }
    return true;
}

// Both builds of the fast count against the plain count at `limit`; returns the count.
int expectSameCount(const Marks& allowed, int limit, const std::string& what) {
    const CellDigits cells = boardOrder(allowed);
    SolvedGrid fast{}, portable{}, plain{};
    const int expected = plainCountSolutions(cells, limit, &plain);
    EXPECT_EQ(countSolutions(cells, limit, &fast), expected) << what << ", limit " << limit;
    EXPECT_EQ(countSolutionsPortable(cells, limit, &portable), expected) << what << ", limit " << limit;
    if (expected >= 1) {
        EXPECT_TRUE(completes(allowed, fast)) << what;
        EXPECT_TRUE(completes(allowed, portable)) << what;
    }
    if (expected == 1 && limit > 1) {
        EXPECT_EQ(fast, plain) << what;
        EXPECT_EQ(portable, plain) << what;
    }
    return expected;
}

// The marks left once every given's digit leaves its peers.
Marks afterGivens(Marks marks) {
    for (int i = 0; i < 81; ++i)
        if (std::has_single_bit(marks[i]))
            for (int j = 0; j < 81; ++j)
                if (peers(i, j) && !std::has_single_bit(marks[j])) marks[j] &= std::uint16_t(~marks[i]);
    return marks;
}

class CounterOnPublicSets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sets = gwpuzzles::readPuzzleFolder(GW_PUZZLE_DIR); }
    static inline std::vector<gwpuzzles::PuzzleSet> sets;
};

// Every public puzzle, on its givens, with marks that keep its solution, with one mark of
// the solution lost, and with a third of its givens taken away.
TEST_F(CounterOnPublicSets, EveryPuzzleCountsAsThePlainCountSays) {
    ASSERT_GE(sets.size(), 6u);
    std::mt19937 rng(20);
    int several = 0, none = 0;
    for (const auto& set : sets) {
        for (std::size_t n = 0; n < set.puzzles.size(); ++n) {
            const std::string what = set.name + " " + std::to_string(n + 1);
            const Marks givens = givensOf(set.puzzles[n]);
            ASSERT_EQ(expectSameCount(givens, 2, what), 1) << what;
            SolvedGrid solution{};
            plainCountSolutions(boardOrder(givens), 1, &solution);

            // Marks with a random part of what the solution does not need gone.
            Marks marks = afterGivens(givens);
            for (int i = 0; i < 81; ++i)
                for (int d = 0; d < 9; ++d)
                    if (d + 1 != solution[cellOfReading(i)] && rng() % 3 == 0) marks[i] &= std::uint16_t(~(1u << d));
            EXPECT_EQ(expectSameCount(marks, 2, what + " marks"), 1);

            // One open cell without its solution digit: none.
            Marks lost = marks;
            const int open = int(rng() % 81);
            for (int i = open; i < open + 81; ++i)
                if (!std::has_single_bit(givens[i % 81])) {
                    lost[i % 81] &= std::uint16_t(~(1u << (solution[cellOfReading(i % 81)] - 1)));
                    break;
                }
            none += expectSameCount(lost, 2, what + " lost mark") == 0;

            // Givens taken away, counted to a limit of 1, 2 or more.
            Marks fewer = givens;
            for (int i = 0; i < 81; ++i)
                if (std::has_single_bit(fewer[i]) && rng() % 3 == 0) fewer[i] = 0x1FF;
            const int limit = n % 4 == 0 ? 1 : n % 4 == 1 ? 2 : 3 + int(n % 7);
            several += expectSameCount(fewer, limit, what + " fewer givens") > 1;
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(several, 1000);
    EXPECT_GT(none, 1000);
}

// The slow count, which draws nothing, on a sample of the same boards.
TEST_F(CounterOnPublicSets, ASampleCountsAsTheSlowCountSays) {
    std::mt19937 rng(21);
    for (const auto& set : sets) {
        for (std::size_t n = 0; n < set.puzzles.size(); n += 149) {
            const std::string what = set.name + " " + std::to_string(n + 1);
            const Marks givens = givensOf(set.puzzles[n]);
            SolvedGrid solution{};
            ASSERT_EQ(countSolutions(boardOrder(givens), 2, &solution), 1) << what;
            Marks marks = afterGivens(givens);
            for (int i = 0; i < 81; ++i)
                for (int d = 0; d < 9; ++d)
                    if (d + 1 != solution[cellOfReading(i)] && rng() % 2 == 0) marks[i] &= std::uint16_t(~(1u << d));
            // The marks as they are, with a solution digit lost, and with a given open again
            // and its cell's marks all back, which may bring more solutions.
            Marks lost = marks, reopened = marks;
            const int i = int(rng() % 81);
            if (!std::has_single_bit(givens[i])) lost[i] &= std::uint16_t(~(1u << (solution[cellOfReading(i)] - 1)));
            for (int j = 0; j < 81; ++j)
                if (std::has_single_bit(givens[j]) && rng() % 2 == 0) {
                    reopened[j] = 0x1FF;
                    for (int k = 0; k < 81; ++k)
                        if (peers(j, k) && !std::has_single_bit(givens[k])) reopened[k] = 0x1FF;
                }
            for (const auto& [board, name] : {std::pair{marks, "marks"}, {lost, "lost"}, {reopened, "reopened"}})
                for (const int limit : {1, 2, 5}) {
                    const int slow = slowCount(board, limit);
                    EXPECT_EQ(countSolutions(boardOrder(board), limit), slow) << what << " " << name << ", limit " << limit;
                    EXPECT_EQ(countSolutionsPortable(boardOrder(board), limit), slow) << what << " " << name;
                }
        }
    }
}

// Boards made to catch the corners: nothing given, a cell with no digit, givens that
// clash, a digit shut out of a whole row or column by marks, and a limit of zero.
TEST(Counter, CornerBoards) {
    struct Case {
        const char* what;
        Marks marks;
        int limit, expected;
    };
    Marks empty;
    empty.fill(0x1FF);
    Marks noDigit = empty;
    noDigit[40] = 0;
    Marks clash = empty;
    clash[0] = clash[8] = 1;  // a 1 twice in the first row
    Marks rowShut = empty, columnShut = empty;
    for (int c = 0; c < 9; ++c) rowShut[9 * 4 + c] &= std::uint16_t(~(1u << 6));
    for (int r = 0; r < 9; ++r) columnShut[9 * r + 7] &= std::uint16_t(~(1u << 2));
    Marks boxShut = empty;  // digit 5 nowhere in the middle box but for one cell, twice hemmed in
    for (const int i : {30, 31, 32, 39, 40, 41, 48, 49}) boxShut[i] &= std::uint16_t(~(1u << 4));
    boxShut[50] = 1u << 4;
    const Case cases[] = {
        {"empty, limit 1", empty, 1, 1},
        {"empty, limit 2", empty, 2, 2},
        {"empty, limit 50", empty, 50, 50},
        {"cell without a digit", noDigit, 2, 0},
        {"clashing givens", clash, 2, 0},
        {"digit shut out of a row", rowShut, 2, 0},
        {"digit shut out of a column", columnShut, 2, 0},
        {"digit in one cell of a box", boxShut, 3, 3},
        {"limit 0", empty, 0, 0},
    };
    for (const Case& c : cases) {
        SolvedGrid grid{};
        EXPECT_EQ(countSolutions(boardOrder(c.marks), c.limit, &grid), c.expected) << c.what;
        EXPECT_EQ(countSolutionsPortable(boardOrder(c.marks), c.limit), c.expected) << c.what;
        if (c.limit > 0) {
            EXPECT_EQ(plainCountSolutions(boardOrder(c.marks), c.limit), c.expected) << c.what;
        }
        if (c.expected > 0) {
            EXPECT_TRUE(completes(c.marks, grid)) << c.what;
        }
    }
}

}  // namespace
}  // namespace gw
