// SPDX-License-Identifier: GPL-3.0-or-later
// IN and OUT of the commands that open a board and save one.
#pragma once

#include "board/board.h"

#include <string>

namespace gw {

class Game;

// The board in IN as Open reads it, or the starting board for "-".
BoardState readBoard(const std::string& path);
// The same on the game's board; Undo is then unavailable, as after Open.
void openBoard(Game& game, const std::string& path);

// Saves the board to OUT as the Save command does.
void saveBoard(const Board& board, const std::string& path);

}  // namespace gw
