// SPDX-License-Identifier: GPL-3.0-or-later
// The Puzzle menu without the window: New Puzzle of a difficulty, made where it does not
// hold up the window and then put on the board as Paste puts one there, and Rate.
#pragma once

#include "game/game.h"
#include "game/outcome.h"
#include "grade/generate.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace gw {

enum class Difficulty : std::uint8_t { Easy, Medium, Hard };

// Easy is singles, Medium subsets, Hard trials.
Grade gradeOf(Difficulty difficulty);

// New Puzzle's search, from a seed of its own: it reads nothing of any board, so it may
// run on a thread of its own while the window goes on. Nothing once `cancel` is set.
std::optional<Generated> findNewPuzzle(Difficulty difficulty, const std::atomic<bool>* cancel);

// New Puzzle's end: the board replaced by the puzzle as Paste replaces it (the undo
// snapshot first, so one Undo brings the old board back), and its grade and givens told.
Outcome newPuzzleCommand(Game& game, Difficulty difficulty, const Generated& made);

// Rate: the grade of the board's placed digits, as a puzzle on the starting board, and
// what it took. Changes nothing.
Outcome rateCommand(const Game& game);

}  // namespace gw
