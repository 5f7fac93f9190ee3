// SPDX-License-Identifier: GPL-3.0-or-later
// The Puzzle menu's commands.
#include "game/puzzlemenu.h"

#include "formats/puzzlewriter.h"

#include <string>

namespace gw {
namespace {

Outcome said(Words words, bool changed = false) {
    Outcome outcome;
    outcome.changed = changed;
    outcome.words.push_back(std::move(words));
    return outcome;
}

}  // namespace

Grade gradeOf(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy: return Grade::Singles;
    case Difficulty::Medium: return Grade::Subsets;
    case Difficulty::Hard: break;
    }
    return Grade::Trials;
}

std::optional<Generated> findNewPuzzle(Difficulty difficulty, const std::atomic<bool>* cancel) {
    return generatePuzzle({gradeOf(difficulty), false}, freshSeed(), 0, cancel);
}

Outcome newPuzzleCommand(Game& game, Difficulty difficulty, const Generated& made) {
    const BoardState before = game.board.state();
    if (!game.paste(writePuzzle(made.puzzle, Format::Line)).empty()) return {};  // a line always reads back
    const bool changed = game.board.state() != before;
    const std::string givens = std::to_string(made.rating.givens);
    switch (difficulty) {
    case Difficulty::Easy:
        return said({GW_WORDS("Status", "New easy puzzle: grade singles, %1 givens"), {givens}}, changed);
    case Difficulty::Medium:
        return said({GW_WORDS("Status", "New medium puzzle: grade subsets, %1 givens"), {givens}}, changed);
    case Difficulty::Hard:
        return said({GW_WORDS("Status", "New hard puzzle: grade trials, %1 givens"), {givens}}, changed);
    }
    return {};
}

Outcome rateCommand(const Game& game) {
    Puzzle puzzle;
    const Puzzle shown = puzzleOfBoard(game.board);
    puzzle.digit = shown.digit;  // the placed digits alone, whatever the marks say
    const Rating rating = ratePuzzle(puzzle);
    switch (rating.grade) {
    case Grade::None:
        return said({GW_WORDS("Status", "Grade none: the placed digits have no solution"), {}});
    case Grade::Several:
        return said({GW_WORDS("Status", "Grade several: the placed digits have more than one solution"), {}});
    case Grade::Singles:
    case Grade::Subsets:
    case Grade::Trials:
    case Grade::Beyond:
        break;
    }
    return said({GW_WORDS("Status", "Grade %1: %2 hidden singles, %3 naked singles, %4 subsets, %5 trials"),
                 {std::string(gradeName(rating.grade)), std::to_string(rating.hiddenSingles),
                  std::to_string(rating.nakedSingles), std::to_string(rating.subsets), std::to_string(rating.trials)}});
}

}  // namespace gw
