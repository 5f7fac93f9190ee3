#include "board/game.h"

#include "snapshot/files.h"
#include "snapshot/snapshot.h"

namespace gw {

Game::Game(Platform& platform) : platform_(platform), solver_(*this) { startUp(); }

// The window's load handler: clear the flags, colour and lower every element by one
// pixel (15 twips), fill the unit tables and hide the big digits.
void Game::startUp() {
    postulating = 0;
    thinking = 0;
    for (int m = 0; m < kMarks; ++m) {
        board.setMarkColour(m, kGreyTextColour);
        board.lowerMark(m, 15);
        units.rows[getRow(m)][getColumn(m)].k = cellOfMark(m);
    }
    for (int k = 0; k < kCells; ++k) {
        board.lowerBig(k, 15);
        units.rows[getRow(9 * k)][getColumn(9 * k)].k = Index(k);
        board.setBigVisible(k, false);
    }
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const Cell cell = units.rows[r][c];
            units.columns[c][r] = cell;
            units.quadrants[cell.k / 9][cell.k % 9] = cell;
        }
    }
    undoBoard_ = board.state();
}

// Undo works from the copy kept in memory, so the file is only a courtesy to whoever
// looks: it is overwritten in place, which costs far less than replacing it, and a
// failed write is not reported.
void Game::autosave(Index forcedMark) {
    if (thinking != 0 || postulating != 0) return;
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

void Game::placeMark(Index m) {
    autosave(m);
    undoEnabled = true;
    if (board.markPresent(m)) return;
    const int d = digitOfMark(m), k = cellOfMark(m);
    board.giveMarkItsDigit(m);
    board.setBigText(k, digitText(d));
    board.setBigVisible(k, true);  // which hides the cell's marks
    const auto& peers = peersAndSelf(k);
    board.clearTextEverywhere(peers.data(), int(peers.size()), d, m);
}

void Game::unplaceCell(Index k) {
    autosave(-1);
    board.setBigVisible(k, false);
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

std::string_view Game::thinkCommand() {
    const std::string_view result = solver_.think();
    if (result == kInvalid) platform_.tell("Gridwinkle", "Something has gone horribly wrong");
    return result;
}

}  // namespace gw
