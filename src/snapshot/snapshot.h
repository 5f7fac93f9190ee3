// SPDX-License-Identifier: GPL-3.0-or-later
// The snapshot file: the board as 810 text lines, one per mark (its text, or a space
// when empty) and then one per cell (big digit text or a space, then "1" shown / "0"
// hidden), every line ended by CR LF. Undo, the trial snapshot and the user's files all
// use it.
#pragma once

#include "board/board.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace gw {

inline constexpr int kSnapshotLines = 810;
// A real board is about 2.5 KB; anything whose first 810 lines run past this is not one.
inline constexpr std::size_t kSnapshotLimit = 64 * 1024;

std::string encodeSnapshot(const Board& board);
// The same bytes into `out`, reusing its storage: Think writes a snapshot at every trial.
void encodeSnapshot(const Board& board, std::string& out);

// Parses the first 810 lines of `bytes` (lines end at CR LF, a lone CR or a lone LF;
// later lines are ignored). `complete` says whether `bytes` is the whole file. On
// success fills `out` and returns empty words; otherwise says what is wrong,
// naming `name`.
Words decodeSnapshot(std::string_view bytes, bool complete, std::string_view name, BoardState& out);

// Reads a snapshot file whole before anything is applied.
Words readSnapshotFile(const std::string& path, BoardState& out);

}  // namespace gw
