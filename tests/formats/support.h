// SPDX-License-Identifier: GPL-3.0-or-later
// What the format tests share: the scripted platform, a scratch current folder
// (the undo and trial snapshots go there), file helpers and the public puzzle sets.
#pragma once

#include "game/game.h"
#include "core/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace gw::formats_test {

using test::ScriptedPlatform;

// The scratch current folder and the file helpers are the core tests' own.
using test::InScratchFolder;
using test::readBytes;
using test::writeBytes;

inline std::vector<std::string> puzzleSet(const std::string& name) {
    std::ifstream in(std::filesystem::path(GW_PUZZLE_DIR) / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Enters `puzzle` on `game`'s board, which should be the starting board, with the
// gestures a person would make: each placed digit double-clicked in reading order, then,
// when the puzzle carries marks, every mark of an open cell clicked that differs from
// them. What import builds directly must equal this.
inline void buildPuzzle(Game& game, const Puzzle& puzzle) {
    for (int i = 0; i < kCells; ++i)
        if (puzzle.digit[i] != 0) game.doubleClickMark(markOf(cellOfReading(i), puzzle.digit[i]));
    if (!puzzle.hasMarks) return;
    for (int i = 0; i < kCells; ++i) {
        const int k = cellOfReading(i);
        if (game.board.solved(k)) continue;
        for (int d = 1; d <= 9; ++d) {
            const Index m = markOf(k, d);
            if (game.board.markPresent(m) != bool((puzzle.marks[i] >> (d - 1)) & 1)) game.toggleMark(m);
        }
    }
}

// Top95's first puzzle, which Think solves with subsets alone.
inline const std::string kTop95First =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

}  // namespace gw::formats_test
