// SPDX-License-Identifier: GPL-3.0-or-later
// The Puzzle menu's commands without the window: New Puzzle replaces the board as Paste
// does and one Undo brings the old one back; Rate's words.
#include "core/testsupport.h"

#include "formats/puzzletext.h"
#include "game/puzzlemenu.h"

#include <cstdio>

namespace gw {
namespace {

// Runs the New Puzzle and Rate commands directly on a Game and compares the board and the
// sentences they return. Each test gets its own Game on a NullPlatform; nobody has to be declared
// before game, because members are initialised in that order and game is built from it.
class PuzzleMenu : public test::InScratchFolder {
protected:
    NullPlatform nobody;
    Game game{nobody};
};

TEST_F(PuzzleMenu, NewPuzzleReplacesTheBoardAndOneUndoBringsItBack) {
    Puzzle old;
    ASSERT_TRUE(parsePuzzleString("4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......", old));
    game.board.restore(boardOfPuzzle(old));
    // The mark makes the old state more than its digits, so the undo at the end has to restore
    // marks as well.
    game.toggleMark(markOf(cellOfReading(1), 1));
    const BoardState before = game.board.state();

    const std::optional<NewPuzzle> made = makeNewPuzzle(Difficulty::Medium, 5, nullptr);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->level, ladder::Level::Medium);
    const Outcome outcome = newPuzzleCommand(game, *made);
    EXPECT_TRUE(outcome.changed);
    const Rating rating = ratePuzzle(made->puzzle);
    char score[8];
    std::snprintf(score, sizeof score, "%.1f", made->score);
    EXPECT_EQ(outcome.english(), "New medium puzzle: score " + std::string(score) + ", hardest technique " +
                                     ladder::techniqueWords(made->hardest).english() +
                                     ", " + std::to_string(rating.givens) + " givens");
    EXPECT_EQ(puzzleOfBoard(game.board).digit, made->puzzle.digit);
    // The counts of subsets and trials switch to the singular at exactly 1, so 0 reads "0
    // subsets". The level, score and technique have to match what the generator reported.
    EXPECT_EQ(rateCommand(game).english(),
              "Grade " + std::string(gradeName(rating.grade)) + ": " + std::to_string(rating.hiddenSingles) +
                  " hidden singles, " + std::to_string(rating.nakedSingles) + " naked singles, " +
                  std::to_string(rating.subsets) + (rating.subsets == 1 ? " subset, " : " subsets, ") +
                  std::to_string(rating.trials) + (rating.trials == 1 ? " trial" : " trials") + "; level medium, score " +
                  score + ", hardest technique " + ladder::techniqueWords(made->hardest).english());
    EXPECT_TRUE(game.undoEnabled);
    game.undoCommand();
    EXPECT_TRUE(game.board.state() == before);
}

TEST_F(PuzzleMenu, RateSaysWhenThereIsNoOneSolution) {
    // The board is still empty here, so the digits allow many solutions. The two 5s placed next
    // leave none.
    EXPECT_EQ(rateCommand(game).english(), "Grade several: the placed digits have more than one solution");
    game.doubleClickMark(markOf(cellOfReading(0), 5));
    game.doubleClickMark(markOf(cellOfReading(1), 5));  // a second 5 in row 1
    EXPECT_EQ(rateCommand(game).english(), "Grade none: the placed digits have no solution");
    EXPECT_EQ(levelOf(Difficulty::Easy), ladder::Level::Easy);
    EXPECT_EQ(levelOf(Difficulty::Extreme), ladder::Level::Extreme);
}

}  // namespace
}  // namespace gw
