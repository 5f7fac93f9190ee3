// SPDX-License-Identifier: GPL-3.0-or-later
// A small, independent backtracking solver that gives the tests each puzzle's solution.
#pragma once

#include <array>
#include <bit>
#include <optional>
#include <string>
#include <string_view>

namespace gw::test {

// Solves an 81-character puzzle ('1'..'9' givens, anything else empty) in reading order;
// nullopt when it has no solution.
inline std::optional<std::string> backtrackSolve(std::string_view puzzle) {
    std::array<int, 81> grid{};
    // Bit d of a mask stands for digit d, so bits 1 to 9 are used and bit 0 stays clear. The three
    // masks must always agree with grid.
    std::array<unsigned, 9> rowUsed{}, colUsed{}, boxUsed{};
    const auto box = [](int i) { return (i / 27) * 3 + (i % 9) / 3; };
    for (int i = 0; i < 81; ++i) {
        if (puzzle[std::size_t(i)] < '1' || puzzle[std::size_t(i)] > '9') continue;
        const int d = puzzle[std::size_t(i)] - '0';
        const unsigned bit = 1u << d;
        // Givens that clash end the solve here; the search tests only empty cells against the
        // masks and would not notice them.
        if ((rowUsed[i / 9] | colUsed[i % 9] | boxUsed[box(i)]) & bit) return std::nullopt;
        grid[i] = d;
        rowUsed[i / 9] |= bit, colUsed[i % 9] |= bit, boxUsed[box(i)] |= bit;
    }
    // Branch on the most constrained choice: the empty cell with the fewest digits, or a
    // digit with the fewest places in a unit, whichever is smaller.
    const auto search = [&](auto&& self) -> bool {
        std::array<unsigned, 81> free{};
        int best = -1, bestCount = 10;
        for (int i = 0; i < 81; ++i) {
            if (grid[i]) continue;
            // Filled cells keep a mask of 0.
            free[i] = ~(rowUsed[i / 9] | colUsed[i % 9] | boxUsed[box(i)]) & 0x3FEu;
            const int count = std::popcount(free[i]);
            if (count == 0) return false;
            if (count < bestCount) best = i, bestCount = count;
        }
        // No empty cell is left, so grid holds the solution.
        if (best < 0) return true;
        std::array<int, 9> places{};
        int placeCount = 0, placeDigit = 0;
        // A cell with one digit can't be bettered, so the units are skipped.
        if (bestCount > 1) {
            for (int u = 0; u < 27 && bestCount > 1; ++u) {
                for (int d = 1; d <= 9; ++d) {
                    int n = 0;
                    std::array<int, 9> at{};
                    for (int j = 0; j < 9; ++j) {
                        // Units 0 to 8 are rows, 9 to 17 columns, 18 to 26 boxes. For u = 22, j =
                        // 5: 27 + 3 + 9 + 2 = 41, which is r5c6.
                        const int i = u < 9 ? 9 * u + j : u < 18 ? 9 * j + (u - 9) : 27 * ((u - 18) / 3) + 3 * ((u - 18) % 3) + 9 * (j / 3) + j % 3;
                        // The -1 marks a digit already placed in the unit, unlike 0, which means
                        // it has no place left and the branch is dead.
                        if (grid[i] == d) { n = -1; break; }
                        if (!grid[i] && (free[i] >> d & 1)) at[n++] = i;
                    }
                    if (n == 0) return false;
                    if (n > 0 && n < bestCount) bestCount = n, places = at, placeCount = n, placeDigit = d;
                }
            }
        }
        // Success leaves the digits in grid for the caller; failure takes back exactly what was
        // set, as the bit was free in all three masks.
        const auto tryDigit = [&](int cell, int d) {
            const unsigned bit = 1u << d;
            grid[cell] = d;
            rowUsed[cell / 9] |= bit, colUsed[cell % 9] |= bit, boxUsed[box(cell)] |= bit;
            if (self(self)) return true;
            rowUsed[cell / 9] &= ~bit, colUsed[cell % 9] &= ~bit, boxUsed[box(cell)] &= ~bit;
            grid[cell] = 0;
            return false;
        };
        if (placeCount > 0 && placeCount == bestCount) {
            for (int n = 0; n < placeCount; ++n)
                if (tryDigit(places[n], placeDigit)) return true;
            // The digit must go in one of these places, so no other cell needs trying.
            return false;
        }
        // Clears the lowest bit each round, so digits are tried in ascending order.
        for (unsigned f = free[best]; f; f &= f - 1)
            if (tryDigit(best, std::countr_zero(f))) return true;
        return false;
    };
    // The lambda receives itself to recurse. It stops at the first solution and doesn't tell
    // whether others exist.
    if (!search(search)) return std::nullopt;
    std::string s;
    for (int d : grid) s += char('0' + d);
    return s;
}

}  // namespace gw::test
