// SPDX-License-Identifier: GPL-3.0-or-later
// The Puzzle menu's commands.
#include "game/puzzlemenu.h"

#include "formats/puzzlewriter.h"

#include <string>

namespace gw {
namespace {

// A grade's name as the command-line tool spells it, said in the reader's language.
Words gradeWords(Grade grade) {
    switch (grade) {
    case Grade::Singles: return {GW_WORDS("Grade", "singles")};
    case Grade::Subsets: return {GW_WORDS("Grade", "subsets")};
    case Grade::Trials: return {GW_WORDS("Grade", "trials")};
    case Grade::Beyond: return {GW_WORDS("Grade", "beyond")};
    case Grade::None: return {GW_WORDS("Grade", "none")};
    case Grade::Several: break;
    }
    return {GW_WORDS("Grade", "several")};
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
    return said({GW_WORDS("Status", "Grade %1: %2, %3, %4, %5"),
                 {gradeWords(rating.grade),
                  Words::counted(GW_COUNTED("Rate", "%n hidden singles", "%n hidden single"), rating.hiddenSingles),
                  Words::counted(GW_COUNTED("Rate", "%n naked singles", "%n naked single"), rating.nakedSingles),
                  Words::counted(GW_COUNTED("Rate", "%n subsets", "%n subset"), rating.subsets),
                  Words::counted(GW_COUNTED("Rate", "%n trials", "%n trial"), rating.trials)}});
}

}  // namespace gw
