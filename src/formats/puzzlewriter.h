// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a puzzle in the text formats, so that a board can go to other helpers and
// forums and come back.
#pragma once

#include "formats/puzzle.h"
#include "formats/puzzletext.h"

#include <string>

namespace gw {

// The puzzle as text in `format`, ending with a line end (LF). The line and grid
// formats carry only the placed digits; the pencil-mark grid and the candidate string
// carry the marks of the open cells too.
std::string writePuzzle(const Puzzle& puzzle, Format format);

// What export prints without a format: the text each solved cell shows, in reading order,
// '.' for an unsolved cell or one that shows nothing, without a line end. Unlike the line
// format it keeps a solved cell's odd text (only a file makes one) as it stands.
std::string shownLine(const Board& board);

// The first cell (in reading order, 0..80) that reading the text back would not give as
// it is, or -1. Only the pencil-mark grid and the candidate string can lose anything:
// a lone candidate that no peer shares reads back as a placed digit, and a placed digit
// that a peer still offers as a candidate reads back as a lone candidate.
int firstCellReadBackDifferently(const Puzzle& puzzle, Format format);

}  // namespace gw
