// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold of every board the program can hold, however a file or a run of
// gestures made it; the fuzz targets check it after every step.
#pragma once

#include "board/board.h"

#include <optional>
#include <string_view>

namespace gw::fuzz {

// Stops the run with a message when `ok` is false, so that libFuzzer keeps the input.
void require(bool ok, std::string_view what);

// The marks' bit sets agree with their texts, a cell's marks show exactly when its big
// digit is hidden, and the board survives being written and read back unchanged.
void checkBoard(const Board& board);
// The same for one board after another, `last` keeping the state last checked: what it
// has in common with the board (the whole board, or cells alike in both) is not gone
// through again. An action target checks after every gesture, and most gestures change
// a cell or a few, or nothing.
void checkBoard(const Board& board, std::optional<BoardState>& last);

}  // namespace gw::fuzz
