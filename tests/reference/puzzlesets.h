// SPDX-License-Identifier: GPL-3.0-or-later
// The public puzzle sets, read from their text files and entered on a fresh board the
// way a user would: a double-click on each given's mark, in reading order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gw {
class Game;
}
namespace gwref {
class ReferenceForm;
}

namespace gwpuzzles {

struct PuzzleSet {
    std::string name;                  // the file name without ".txt"
    std::vector<std::string> puzzles;  // 81 characters each, '1'-'9' or '.'
};

// The non-empty lines of one set file.
std::vector<std::string> readPuzzleFile(const std::string& path);

// Every "*.txt" set of the folder, by file name; the solution grids that accompany a
// set ("*.solutions.txt") are not puzzles and are left out.
std::vector<PuzzleSet> readPuzzleFolder(const std::string& folder);

// The cell index of row r, column c (cells are numbered quadrant by quadrant).
int cellAt(int row, int column);

// Double-clicks each given's mark on the board, in reading order, as gridwinkle-cli
// import does.
void importPuzzle(gw::Game& game, std::string_view puzzle);
void importPuzzle(gwref::ReferenceForm& form, std::string_view puzzle);

}  // namespace gwpuzzles
