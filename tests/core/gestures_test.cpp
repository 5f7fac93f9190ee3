// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks, double-clicks, taking a digit back, Reset and the one-step Undo.
#include "testsupport.h"

namespace gw {
namespace {

using test::readBytes;

class Gestures : public test::InScratchFolder {
protected:
    void doubleClick(Index m) {
        game.toggleMark(m);
        game.placeMark(m);
    }
    test::ScriptedPlatform platform;
    Game game{platform};
};

TEST_F(Gestures, DoubleClickPlacesFromPresentOrAbsentMarkAndUndoRestoresTheMarkPresent) {
    for (const bool startPresent : {true, false}) {
        game.resetBoard();
        if (!startPresent) game.board.clearMark(4);
        BoardState before = game.board.state();
        doubleClick(4);  // digit 5 in cell 0
        EXPECT_TRUE(game.board.bigVisible(0));
        EXPECT_EQ(game.board.bigText(0), "5");
        EXPECT_EQ(game.board.markText(4), "5");
        EXPECT_FALSE(game.board.markVisible(4));
        EXPECT_TRUE(game.undoEnabled);

        game.undoCommand();
        EXPECT_FALSE(game.undoEnabled);
        game.board.giveMarkItsDigit(4);
        before.present[0] |= 1 << 4;
        before.ownDigit[0] |= 1 << 4;
        EXPECT_EQ(game.board.state(), before) << "mark started " << (startPresent ? "present" : "absent");
    }
}

TEST_F(Gestures, PlacingEmptiesTheDigitInExactlyTheTwentyPeers) {
    game.board.setBigVisible(19, true);  // a solved peer loses its hidden mark too
    game.board.setBigText(19, "7");
    game.board.setMarkText(9 * 2 + 2, "5");  // digit 3's mark of a peer, holding "5"
    game.board.setMarkText(9 * 40 + 0, "5");  // not a peer: untouched
    doubleClick(4);
    const std::vector<int> peers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 20, 27, 30, 33, 54, 57, 60};
    for (int k = 0; k < kCells; ++k) {
        const bool peer = std::find(peers.begin(), peers.end(), k) != peers.end();
        EXPECT_EQ(game.board.markText(markOf(k, 5)), peer ? "" : "5") << "cell " << k;
    }
    EXPECT_EQ(game.board.markText(9 * 2 + 2), "");
    EXPECT_EQ(game.board.markText(9 * 40 + 0), "5");
    // Cell 0's other marks keep their texts while hidden.
    EXPECT_EQ(game.board.markText(0), "1");
}

TEST_F(Gestures, TakingBackShowsTheMarksAsTheyNowAre) {
    doubleClick(4);                        // 5 in cell 0
    doubleClick(markOf(1, 3));             // 3 in cell 1: empties cell 0's hidden mark 3
    game.undoCommand();                    // Undo takes back only the 3
    EXPECT_FALSE(game.undoEnabled);
    game.unplaceCell(0);                   // writes the snapshot but leaves Undo off
    EXPECT_FALSE(game.undoEnabled);
    EXPECT_FALSE(game.board.bigVisible(0));
    EXPECT_EQ(game.board.bigText(0), "5");  // kept while hidden
    EXPECT_TRUE(game.board.markVisible(0));
    EXPECT_EQ(game.board.markText(4), "5");
    EXPECT_EQ(game.board.markText(markOf(1, 5)), "");  // the peers stay as they are
    ASSERT_EQ(game.saveSnapshot("now.qzl", -1).english(), "");
    EXPECT_EQ(readBytes("autosave.qzl").substr(2187 + 0, 4), "51\r\n");  // cell 0 before the take-back

    game.toggleMark(4);
    game.toggleMark(4);  // two clicks give the text back; Undo takes back only the second
    EXPECT_EQ(game.board.markText(4), "5");
    game.undoCommand();
    EXPECT_EQ(game.board.markText(4), "");
}

TEST_F(Gestures, UnusualTextIsEmptiedByAClickAndRestoredByReset) {
    game.board.setMarkText(10, "  ");
    game.toggleMark(10);
    EXPECT_EQ(game.board.markText(10), "");
    game.toggleMark(10);
    EXPECT_EQ(game.board.markText(10), "2");
    game.board.setMarkText(11, "x");
    game.board.setMarkText(12, "12");
    game.resetCommand();
    EXPECT_EQ(game.board.markText(11), "3");
    EXPECT_EQ(game.board.markText(12), "4");
}

TEST_F(Gestures, ResetDeclinedStillWritesTheSnapshotAndConfirmedCanBeUndone) {
    doubleClick(markOf(40, 9));
    game.undoCommand();
    game.toggleMark(0);
    game.undoCommand();
    ASSERT_FALSE(game.undoEnabled);
    game.unplaceCell(40);  // leaves a hidden big digit holding 9, cell shown
    const BoardState before = game.board.state();

    platform.answers = {Answer::No};
    game.resetCommand();
    EXPECT_EQ(platform.questions.back().title, "Reset Gridwinkle?");
    EXPECT_EQ(platform.questions.back().prompt, "Are you sure?");
    EXPECT_EQ(game.board.state(), before);
    EXPECT_TRUE(game.undoEnabled);
    game.undoCommand();
    EXPECT_EQ(game.board.state(), before);

    doubleClick(markOf(3, 1));
    const BoardState placed = game.board.state();
    platform.answers = {Answer::Yes};
    game.resetCommand();
    Game fresh(platform);
    EXPECT_EQ(game.board.state(), fresh.board.state());
    game.undoCommand();
    EXPECT_EQ(game.board.state(), placed);
}

TEST_F(Gestures, SolverModePlaceMarkOnATextOnlyEnablesUndo) {
    const Game::UndoSnapshotOff quiet(game);
    game.placeMark(4);
    EXPECT_TRUE(game.undoEnabled);
    EXPECT_FALSE(game.board.bigVisible(0));
    EXPECT_FALSE(std::filesystem::exists("autosave.qzl"));
}

// Undo brings back the board that this window kept, whatever became of the file.
TEST_F(Gestures, UndoDoesNotDependOnTheFile) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"file deleted", [] { std::filesystem::remove("autosave.qzl"); }},
        {"file replaced by garbage", [] { test::writeBytes("autosave.qzl", "garbage"); }},
        {"another instance overwrote it",
         [this] {
             test::ScriptedPlatform other;
             Game second(other);
             second.toggleMark(700);  // writes its own autosave.qzl in the same folder
         }},
    };
    for (const Case& c : cases) {
        game.resetBoard();
        doubleClick(markOf(10, 6));
        const BoardState before = game.board.state();
        game.toggleMark(0);
        c.spoil();
        game.undoCommand();
        EXPECT_EQ(game.board.state(), before) << c.name;
    }
}

TEST_F(Gestures, UndoWorksWhereTheSnapshotCannotBeWritten) {
    std::filesystem::create_directory("autosave.qzl");  // the name is taken by a folder
    doubleClick(markOf(10, 6));
    const BoardState before = game.board.state();
    game.toggleMark(0);
    game.undoCommand();
    EXPECT_EQ(game.board.state(), before);
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace gw
