// SPDX-License-Identifier: GPL-3.0-or-later
// The Puzzle menu's commands without the window: New Puzzle replaces the board as Paste
// does and one Undo brings the old one back; Rate's words.
#include "core/testsupport.h"

#include "formats/puzzletext.h"
#include "game/puzzlemenu.h"

namespace gw {
namespace {

class PuzzleMenu : public test::InScratchFolder {
protected:
    NullPlatform nobody;
    Game game{nobody};
};

TEST_F(PuzzleMenu, NewPuzzleReplacesTheBoardAndOneUndoBringsItBack) {
    Puzzle old;
    ASSERT_TRUE(parsePuzzleString("4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......", old));
    game.board.restore(boardOfPuzzle(old));
    game.toggleMark(markOf(cellOfReading(1), 1));
    const BoardState before = game.board.state();

    const std::optional<Generated> made = generatePuzzle({gradeOf(Difficulty::Medium), false}, 5, 0);
    ASSERT_TRUE(made);
    const Outcome outcome = newPuzzleCommand(game, Difficulty::Medium, *made);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(outcome.english(), "New medium puzzle: grade subsets, " + std::to_string(made->rating.givens) + " givens");
    EXPECT_EQ(puzzleOfBoard(game.board).digit, made->puzzle.digit);
    EXPECT_EQ(rateCommand(game).english(),
              "Grade subsets: " + std::to_string(made->rating.hiddenSingles) + " hidden singles, " +
                  std::to_string(made->rating.nakedSingles) + " naked singles, " + std::to_string(made->rating.subsets) +
                  " subsets, 0 trials");
    EXPECT_TRUE(game.undoEnabled);
    game.undoCommand();
    EXPECT_TRUE(game.board.state() == before);
}

TEST_F(PuzzleMenu, RateSaysWhenThereIsNoOneSolution) {
    EXPECT_EQ(rateCommand(game).english(), "Grade several: the placed digits have more than one solution");
    game.doubleClickMark(markOf(cellOfReading(0), 5));
    game.doubleClickMark(markOf(cellOfReading(1), 5));  // a second 5 in row 1
    EXPECT_EQ(rateCommand(game).english(), "Grade none: the placed digits have no solution");
    EXPECT_EQ(gradeOf(Difficulty::Easy), Grade::Singles);
    EXPECT_EQ(gradeOf(Difficulty::Hard), Grade::Trials);
}

}  // namespace
}  // namespace gw
