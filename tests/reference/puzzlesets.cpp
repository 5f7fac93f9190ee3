// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the puzzle sets and entering a puzzle, for the comparison test and the benchmark.
#include "puzzlesets.h"

#include "game/game.h"
#include "referenceform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace gwpuzzles {

// A path that cannot be opened gives an empty list, not an error, since the stream then yields no
// line.
std::vector<std::string> readPuzzleFile(const std::string& path) {
    std::vector<std::string> puzzles;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Opened in binary, the stream keeps the CR of a CR LF ending, so it is cut here; a line
        // holding only CR then counts as empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) puzzles.push_back(line);
    }
    return puzzles;
}

std::vector<PuzzleSet> readPuzzleFolder(const std::string& folder) {
    std::vector<PuzzleSet> sets;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        // The extension of "x.solutions.txt" is also ".txt", hence the second test.
        if (entry.path().extension() != ".txt" || file.ends_with(".solutions.txt")) continue;
        sets.push_back({entry.path().stem().string(), readPuzzleFile(entry.path().string())});
    }
    // A directory is listed in no fixed order; sorting keeps the sets in the same order on each
    // run.
    std::sort(sets.begin(), sets.end(), [](const PuzzleSet& a, const PuzzleSet& b) { return a.name < b.name; });
    return sets;
}

// Row 4, column 7 lies in quadrant 3 * 1 + 2 = 5, at place 3 * 1 + 1 = 4, so its cell is 9 * 5 + 4
// = 49.
int cellAt(int row, int column) { return 9 * (3 * (row / 3) + column / 3) + 3 * (row % 3) + column % 3; }

namespace {

template <typename DoubleClick>
void forEachGiven(std::string_view puzzle, DoubleClick doubleClick) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // The index is not checked, so the puzzle must hold at least 81 characters.
            const char given = puzzle[std::size_t(9 * r + c)];
            if (given >= '1' && given <= '9') doubleClick(9 * cellAt(r, c) + (given - '1'));
        }
    }
}

}  // namespace

void importPuzzle(gw::Game& game, std::string_view puzzle) {
    forEachGiven(puzzle, [&](int m) {
        if (!game.board.markVisible(m)) return;
        game.toggleMark(gw::Index(m));
        if (game.board.markVisible(m)) game.placeMark(gw::Index(m));
    });
}

void importPuzzle(gwref::ReferenceForm& form, std::string_view puzzle) {
    forEachGiven(puzzle, [&](int m) { form.doubleClickMark(gwref::Index(m)); });
}

}  // namespace gwpuzzles
