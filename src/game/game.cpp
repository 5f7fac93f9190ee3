// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include "game/boardfile.h"
#include "snapshot/files.h"
#include "snapshot/snapshot.h"
#include "solver/explainer.h"

namespace gw {

Game::Game(Platform& platform) : units(unitTables()), platform_(platform) { startUp(); }

// The window's load handler: colour and lower every element by one pixel (15 twips) and
// hide the big digits. The solver's flags start down and the unit tables are built in
// advance, once for every board.
void Game::startUp() {
    for (int m = 0; m < kMarks; ++m) {
        board.setMarkColour(m, kGreyTextColour);
        board.lowerMark(m, 15);
    }
    for (int k = 0; k < kCells; ++k) {
        board.lowerBig(k, 15);
        board.setBigVisible(k, false);
    }
    undoBoard_ = board.state();
}

// Undo works from the copy kept in memory, so the file is only a courtesy to whoever
// looks: it is overwritten in place, which costs far less than replacing it, and a
// failed write is not reported.
void Game::autosave(Index forcedMark) {
    if (undoSnapshotOff_ > 0) return;
    if (forcedMark >= 0) board.giveMarkItsDigit(forcedMark);
    undoBoard_ = board.state();
    (void)overwriteFile(std::string(kAutosaveFile), encodeSnapshot(board));
    if (forcedMark >= 0) board.clearMark(forcedMark);
}

// The user's own files are replaced whole or not at all.
std::string Game::saveSnapshot(const std::string& path, Index forcedMark) {
    if (forcedMark >= 0) board.giveMarkItsDigit(forcedMark);
    std::string error = replaceFile(path, encodeSnapshot(board));
    if (forcedMark >= 0) board.clearMark(forcedMark);
    return error;
}

std::string Game::loadSnapshot(const std::string& path) {
    BoardState loaded;
    std::string error = readSnapshotFile(path, loaded);
    if (error.empty()) board.restore(loaded);
    return error;
}

void Game::toggleMark(Index m) {
    autosave(-1);
    undoEnabled = true;
    if (board.markPresent(m))
        board.clearMark(m);
    else
        board.giveMarkItsDigit(m);
}

// The undo snapshot holds mark m with its digit and then empties it, which is what lets
// the placement go ahead; with the snapshot off, a mark that is present stays as it is.
void Game::placeMark(Index m) {
    autosave(m);
    undoEnabled = true;
    if (board.markPresent(m)) return;
    board.placeDigit(m);
}

void Game::unplaceCell(Index k) {
    autosave(-1);
    board.setBigVisible(k, false);
}

// With the undo snapshot off the mark is emptied here, as the snapshot would have done,
// so that the placement goes ahead all the same.
void Game::doubleClickMark(Index m) {
    if (!board.markVisible(m)) return;
    toggleMark(m);
    if (undoSnapshotOff_ > 0) board.clearMark(m);
    if (board.markVisible(m)) placeMark(m);
}

void Game::undoCommand() {
    board.restore(undoBoard_);
    undoEnabled = false;
}

void Game::resetCommand() {
    autosave(-1);
    undoEnabled = true;
    resetBoard();
}

void Game::resetBoard() {
    if (platform_.ask("Reset Gridwinkle?", "Are you sure?", Buttons::YesNo) != Answer::Yes) return;
    autosave(-1);
    undoEnabled = true;
    for (int m = 0; m < kMarks; ++m) board.giveMarkItsDigit(m);
    for (int k = 0; k < kCells; ++k) {
        board.setBigText(k, {});
        board.setBigVisible(k, false);
    }
}

// The whole run is one change, taken back by one Undo.
std::string_view Game::thinkCommand() {
    autosave(-1);
    undoEnabled = true;
    const std::string_view result = solver_.think();
    if (result == kInvalid) platform_.tell("Gridwinkle", "Something has gone horribly wrong");
    return result;
}

// The busy overlay goes up with the one repaint of the run; the window takes no input
// until the run is over.
void Game::showBusy() {
    overlay.label1Opaque = true;
    overlay.label1Visible = true;
    overlay.label2Visible = true;
    platform_.repaint();
}

void Game::hideBusy() {
    overlay.label2Visible = false;
    overlay.label1Opaque = false;
    overlay.label1Visible = false;
}

// Dialogs, printing and quitting are the platform's.
void Game::openCommand() {
    const FileChoice choice = platform_.chooseFile(FileDialogMode::Open);
    if (choice.outcome == FileChoice::Outcome::Cancelled) return;
    if (choice.outcome == FileChoice::Outcome::Failed) return platform_.quit();
    openFile(choice.path);
}

void Game::openFile(const std::string& path) {
    // A puzzle in one of the text formats opens too, as if it had been imported.
    if (std::string error = openBoardFile(*this, path); !error.empty()) return platform_.tell("Gridwinkle", error);
    undoEnabled = false;
}

void Game::saveCommand() {
    const FileChoice choice = platform_.chooseFile(FileDialogMode::Save);
    if (choice.outcome == FileChoice::Outcome::Cancelled) return;
    if (choice.outcome == FileChoice::Outcome::Failed) return platform_.quit();
    if (std::string error = saveSnapshot(choice.path, -1); !error.empty()) platform_.tell("Gridwinkle", error);
}

void Game::printCommand() {
    const Answer answer = platform_.ask("Print Gridwinkle", "Print small numbers?", Buttons::YesNoCancel);
    if (answer == Answer::Cancel) return;
    if (answer == Answer::No) colourMarks(kWhite);
    const std::string error = platform_.print();
    // Grey again even when printing failed, so the marks never stay invisible.
    if (answer == Answer::No) colourMarks(kGreyTextColour);
    if (!error.empty()) platform_.tell("Gridwinkle", error);
}

void Game::colourMarks(Colour colour) {
    for (int m = 0; m < kMarks; ++m) board.setMarkColour(m, colour);
}

void Game::exitCommand() {
    if (platform_.ask("Exit Gridwinkle?", "Are you sure?", Buttons::YesNo) == Answer::Yes) platform_.quit();
}

std::string_view explainedThink(Game& game, std::ostream& out) {
    Explainer explainer(game.board, out);
    game.solver().listener = &explainer;
    explainer.start();
    const std::string_view verdict = game.thinkCommand();
    game.solver().listener = nullptr;
    explainer.finish(verdict);
    return verdict;
}

}  // namespace gw
