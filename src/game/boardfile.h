// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file as a board: the program's own snapshot, or a puzzle in one of the text
// formats, told apart so that a damaged snapshot still gets the snapshot's complaint.
#pragma once

#include "board/words.h"

#include <string>
#include <string_view>

namespace gw {

struct BoardState;

// The board in the file, as the Open command reads it: a snapshot as it stands, or a
// puzzle as importing it on the starting board would build it (its first puzzle, if the
// file holds several). Returns empty words and fills `out`, or one line saying what
// is wrong.
Words readBoardFile(const std::string& path, BoardState& out);

// The board in a pasted text, read as Open reads a file: a whole
// snapshot, or the first puzzle of the text in any format. Returns empty words and
// fills `out`, or one line saying what is wrong.
Words readPastedBoard(std::string_view text, BoardState& out);

}  // namespace gw
