// SPDX-License-Identifier: GPL-3.0-or-later
// Hint by the ladder on the window's board: the board counted first, then the ladder's
// next step, in the words and on the cells that Help → Hint shows.
#pragma once

#include "board/board.h"
#include "ladder/step.h"
#include "solver/hint.h"

#include <atomic>
#include <optional>

namespace gw::ladder {

struct Advice {
    // Kind Step with the step's line; Inconsistent as Think's check tells it; NoSolution
    // when the counter finds none; Nothing when the board is full, or has several
    // solutions and no sound step is left. Its cells and marks are the window's numbers.
    Hint hint;
    std::optional<Step> step;  // the ladder's step, in the ladder's numbers
};

// The advice for `board`, which it only reads. Nothing when cancelled.
std::optional<Advice> advise(const Board& board, const std::atomic<bool>* cancel = nullptr);

// The window's numbers for the ladder's: a cell, a candidate as a mark.
Index boardCell(int cell);
Index boardMark(int cand);

}  // namespace gw::ladder
