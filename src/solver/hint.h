// SPDX-License-Identifier: GPL-3.0-or-later
// Hint: the first step that Think would take on a board, in the words that explain Think,
// found by running Think itself on a copy of the board.
#pragma once

#include "board/board.h"
#include "board/words.h"

#include <cstdint>
#include <vector>

namespace gw {

struct Hint {
    enum class Kind : std::uint8_t {
        Step,          // Think's first step: a single, a naked subset, or a trial that decides
        Nothing,       // Think would change nothing
        Inconsistent,  // the board is inconsistent as it stands, so Think would call it "Invalid"
        NoSolution,    // consistent on its face, but no way to finish it is left
    };
    Kind kind = Kind::Nothing;
    // The step as `think --explain` tells it, a line per entry without the indentation: a
    // single or a subset in one line; a trial as the trial of each digit tried in its
    // cell, then the placement that it decides. Otherwise one line saying why there is
    // no step, naming the unit at fault on an inconsistent board.
    std::vector<Words> lines;
    // What the step is about, to show on the board: the cell placed (a subset's cells),
    // or the cells of the unit at fault; the mark placed, or the marks removed. A
    // placement has one cell and one mark; a subset at least two cells.
    std::vector<Index> cells;
    std::vector<Index> marks;
};

// The hint for `board`, which it only reads: Think runs on a copy, its trials kept in
// memory, so no file is written either.
Hint findHint(const Board& board);

}  // namespace gw
