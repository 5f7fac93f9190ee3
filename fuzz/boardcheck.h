// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold of every board the program can hold, however a file or a run of
// gestures made it; the fuzz targets check it after every step.
#pragma once

#include "board/board.h"

#include <string_view>

namespace gw::fuzz {

// Stops the run with a message when `ok` is false, so that libFuzzer keeps the input.
void require(bool ok, std::string_view what);

// The marks' bit sets agree with their texts, a cell's marks show exactly when its big
// digit is hidden, and the board survives being written and read back unchanged.
void checkBoard(const Board& board);

}  // namespace gw::fuzz
