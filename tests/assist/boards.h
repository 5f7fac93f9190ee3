// SPDX-License-Identifier: GPL-3.0-or-later
// Boards for the assistant's tests, made directly on the board state (no snapshot file is
// written): the starting board, placements as a double-click makes them, the public sets.
#pragma once

#include "board/board.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace gw::assist_test {

// The board after start-up: every mark present, no digit placed.
inline Board plainStartingBoard() {
    Board board;
    for (int k = 0; k < kCells; ++k) board.setBigVisible(k, false);
    return board;
}

// Places `digit` in row r, column c (0-based) as a double-click does: the cell solved,
// the digit's mark emptied in every peer.
inline void place(Board& board, int r, int c, int digit) {
    const Index k = cellAt(r, c);
    board.setBigText(k, digitText(digit));
    board.setBigVisible(k, true);
    for (const Index peer : peersAndSelf(k))
        if (peer != k && (board.ownDigitMarks(peer) >> (digit - 1) & 1)) board.clearMark(markOf(peer, digit));
}

// The starting board with the givens of an 81-character puzzle placed.
inline Board boardOf(std::string_view puzzle) {
    Board board = plainStartingBoard();
    for (int i = 0; i < kCells; ++i)
        if (puzzle[std::size_t(i)] >= '1' && puzzle[std::size_t(i)] <= '9')
            place(board, i / 9, i % 9, puzzle[std::size_t(i)] - '0');
    return board;
}

// Board cell index of row r, column c, and the mark of its digit d.
inline Index markAt(int r, int c, int digit) { return markOf(cellAt(r, c), digit); }

// The non-empty lines of a public puzzle set.
inline std::vector<std::string> puzzleLines(const std::string& name) {
    std::ifstream in(std::filesystem::path(GW_PUZZLE_DIR) / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The first Kaggle puzzle and its solution.
inline const std::string kPuzzle = "..43..2.9..5..9..1.7..6..43..6..2.8719...74...5..83...6.....1.5..35.869..4291.3..";
inline const std::string kSolution = "864371259325849761971265843436192587198657432257483916689734125713528694542916378";

}  // namespace gw::assist_test
