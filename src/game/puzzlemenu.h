// SPDX-License-Identifier: GPL-3.0-or-later
// The Puzzle menu without the window: New Puzzle of a difficulty, made where it does not
// hold up the window and then put on the board as Paste puts one there, and Rate.
#pragma once

#include "game/game.h"
#include "game/outcome.h"
#include "grade/generate.h"
#include "ladder/levels.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace gw {

// New Puzzle's levels are the ladder's.
enum class Difficulty : std::uint8_t { Easy, Medium, Hard, Expert, Extreme };
ladder::Level levelOf(Difficulty difficulty);

// A new puzzle as New Puzzle makes it: its givens, and what the ladder says of it.
struct NewPuzzle {
    Puzzle puzzle;
    ladder::Level level = ladder::Level::Easy;
    double score = 0;
    std::string_view hardest;
    std::uint64_t seed = 0;  // with the level, makes the puzzle again (puzzle number 0)
};

// New Puzzle's search, from a seed of its own: it reads nothing of any board, so it may
// run on a thread of its own while the window goes on. Nothing once `cancel` is set.
std::optional<NewPuzzle> findNewPuzzle(Difficulty difficulty, const std::atomic<bool>* cancel);
// The same from a chosen seed.
std::optional<NewPuzzle> makeNewPuzzle(Difficulty difficulty, std::uint64_t seed, const std::atomic<bool>* cancel);

// New Puzzle's end: the board replaced by the puzzle as Paste replaces it (the undo
// snapshot first, so one Undo brings the old board back), and its level, score and
// givens told.
Outcome newPuzzleCommand(Game& game, const NewPuzzle& made);

// How many solutions a puzzle's givens have: 0, 1, or 2 for more than one.
int solutionsOfGivens(const Puzzle& puzzle);

// A puzzle read off a picture and confirmed: the board replaced by it as Paste replaces
// it (the undo snapshot first; marks, when the picture showed them, as the sukaku format
// brings them in), and how many givens the picture gave and how many cells
// the user corrected told.
Outcome readPictureCommand(Game& game, const Puzzle& puzzle, int givensRead, int corrected);

// Rate: the grade of the board's placed digits, as a puzzle on the starting board, and
// what it took; then the ladder's level and score. Changes nothing.
Outcome rateCommand(const Game& game);

}  // namespace gw
