// SPDX-License-Identifier: GPL-3.0-or-later
// Boards for the technique tests: one solved board (each row the one above shifted) with a few cells opened again. Each
// opened cell keeps its own digit among its candidates and takes the extra digits the
// test gives it, so the board keeps that solution; for each extra digit the cells of the
// cell's row, column and box that hold that digit in the solution are opened too, so that
// no candidate contradicts a placed peer.
#pragma once

#include "ladder_test_support.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace gw::ladder_test::shifted {

// Row r is the one above shifted by three, each band's rows by one more: a valid grid.
//   123456789 456789123 789123456 234567891 567891234 891234567 345678912 678912345 912345678
inline int solvedDigit(int cell) { return (3 * (rowOf(cell) % 3) + rowOf(cell) / 3 + columnOf(cell)) % 9 + 1; }

inline int cellNamed(std::string_view name) { return 9 * (name[1] - '1') + (name[3] - '1'); }

// The cell of a unit whose solution digit is `digit`.
inline int solvedCellOf(int unit, int digit) {
    for (const std::uint8_t k : unitCells()[unit])
        if (solvedDigit(k) == digit) return k;
    return -1;
}

// The opened cells by name ("r1c7") with their extra digits ("15").
inline Grid openedBoard(std::initializer_list<std::pair<const char*, const char*>> opened) {
    Grid grid;
    for (int k = 0; k < kCellCount; ++k) {
        grid.value[k] = std::uint8_t(solvedDigit(k));
        grid.cand[k] = bitOf(solvedDigit(k));
    }
    const auto open = [&](int k) { grid.value[k] = 0; };
    for (const auto& [name, extra] : opened) {
        const int k = cellNamed(name);
        open(k);
        for (const char* p = extra; *p; ++p) {
            const int d = *p - '0';
            grid.cand[k] |= bitOf(d);
            for (const std::uint8_t u : cellUnits()[k]) open(solvedCellOf(u, d));
        }
    }
    return grid;
}

// What a finder is expected to find on a board.
struct Expected {
    const char* name;
    Grid grid;
    std::string_view technique;
    std::vector<std::string> removals;
    std::vector<std::string> placements = {};
    double score = 0;
};

inline void expectFinds(Finder finder, const Expected& e) {
    SCOPED_TRACE(e.name);
    const std::optional<Step> step = find(finder, e.grid);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, e.technique);
    EXPECT_EQ(removalNames(*step), e.removals) << step->words.english();
    EXPECT_EQ(placementNames(*step), e.placements) << step->words.english();
    if (e.score > 0) {
        EXPECT_NEAR(step->score, e.score, 1e-9);
    }
    EXPECT_FALSE(step->words.english().empty());
    expectSound(e.grid, *step);
}

inline void expectQuiet(Finder finder, const char* name, const Grid& grid) {
    SCOPED_TRACE(name);
    const std::optional<Step> step = find(finder, grid);
    EXPECT_FALSE(step) << step->words.english();
}

}  // namespace gw::ladder_test::shifted
