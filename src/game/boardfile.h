// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file as a board: the program's own snapshot, or a puzzle in one of the text
// formats, told apart so that a damaged snapshot still gets the snapshot's complaint.
#pragma once

#include <string>
#include <string_view>

namespace gw {

class Game;
struct BoardState;

// A snapshot's lines are one or two bytes (a mark's text, a cell's digit and flag), so
// a text with a longer line among its first 810 is no snapshot the program wrote.
bool looksLikeSnapshot(std::string_view bytes);

// The board in the file, as the Open command reads it: a snapshot as it stands, or a
// puzzle as importing it on the starting board would build it (its first puzzle, if the
// file holds several). Returns an empty string and fills `out`, or one line saying what
// is wrong.
std::string readBoardFile(const std::string& path, BoardState& out);

// Replaces `game`'s board with the board in the file, as readBoardFile reads it. Calls
// no autosave and leaves Undo alone; on failure the board is untouched.
std::string openBoardFile(Game& game, const std::string& path);

// The board in a pasted text, read as Open reads a file: a whole
// snapshot, or the first puzzle of the text in any format. Returns an empty string and
// fills `out`, or one line saying what is wrong.
std::string readPastedBoard(std::string_view text, BoardState& out);

}  // namespace gw
