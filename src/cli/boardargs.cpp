// SPDX-License-Identifier: GPL-3.0-or-later
// Opening IN and saving OUT, with bad input thrown as one line.
#include "cli/boardargs.h"

#include "cli/arguments.h"
#include "formats/puzzle.h"
#include "game/boardfile.h"
#include "game/game.h"
#include "snapshot/files.h"
#include "snapshot/snapshot.h"

namespace gw {

BoardState readBoard(const std::string& path) {
    if (path == "-") return boardOfPuzzle(Puzzle{});  // the starting board
    BoardState board;
    if (Words error = readBoardFile(path, board); !error.empty()) throw BadInput(error.english());
    return board;
}

void openBoard(Game& game, const std::string& path) {
    if (path == "-") return;
    game.board.restore(readBoard(path));
    game.undoEnabled = false;
}

void saveBoard(const Board& board, const std::string& path) {
    if (Words error = replaceFile(path, encodeSnapshot(board)); !error.empty()) throw BadInput(error.english());
}

}  // namespace gw
