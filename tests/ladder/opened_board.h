// SPDX-License-Identifier: GPL-3.0-or-later
// Small boards for the pattern finders: a solved grid with a few cells opened to
// hand-chosen candidates. Each opened cell keeps its solution digit beside the chosen
// ones, and a chosen digit opens the cells of its row, column and box that hold it in the
// solution (with that digit alone), so no candidate shares a unit with its own digit
// placed: the board stays a true pencil-mark board, and the solution stays one of its
// solutions.
#pragma once

#include "ladder_test_support.h"

#include <string>
#include <utility>
#include <vector>

namespace gw::ladder_test {

inline constexpr const char* kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// "r5c1" as a cell number.
inline int cellNamed(const std::string& name) { return 9 * (name[1] - '1') + (name[3] - '1'); }

// The solved grid with `opened` cells ("r5c1", extra digits "17") opened.
inline Grid openedBoard(const std::vector<std::pair<std::string, std::string>>& opened) {
    Grid grid;
    for (int k = 0; k < kCellCount; ++k) {
        grid.value[k] = std::uint8_t(kSolved[k] - '0');
        grid.cand[k] = bitOf(grid.value[k]);
    }
    std::vector<int> work;
    const auto open = [&](int k, std::uint16_t digits) {
        if (grid.value[k]) {
            grid.value[k] = 0;
            work.push_back(k);
        }
        grid.cand[k] |= digits;
    };
    for (const auto& [name, digits] : opened) {
        std::uint16_t bits = 0;
        for (const char ch : digits) bits |= bitOf(ch - '0');
        open(cellNamed(name), bits);
    }
    // Whatever an opened cell may take, its units must be able to hold elsewhere.
    for (std::size_t i = 0; i < work.size(); ++i)
        for (const std::uint8_t u : cellUnits()[work[i]])
            for (const std::uint8_t k : unitCells()[u])
                if (grid.cand[work[i]] & bitOf(kSolved[k] - '0')) open(k, 0);
    return grid;
}

}  // namespace gw::ladder_test
