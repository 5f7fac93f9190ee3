// Open's choice between a snapshot and a puzzle text.
#include "game/boardfile.h"

#include "formats/puzzletext.h"
#include "game/game.h"
#include "snapshot/files.h"
#include "snapshot/lines.h"
#include "snapshot/snapshot.h"

namespace gw {

bool looksLikeSnapshot(std::string_view bytes) {
    LineReader lines(bytes);
    for (int line = 0; line < kSnapshotLines && lines.more(); ++line)
        if (lines.next().size() > 2) return false;
    return true;
}

std::string openBoardFile(Game& game, const std::string& path) {
    std::string bytes;
    bool whole = false;
    if (std::string error = readFilePrefix(path, kSnapshotLimit, bytes, whole); !error.empty()) return error;
    if (looksLikeSnapshot(bytes)) return game.loadSnapshot(path);

    Parsed parsed;
    ParseError why;
    if (parseFirstPuzzle(bytes, std::nullopt, parsed, why)) {
        // Built out of sight on a starting board of its own, which writes no undo
        // snapshot: Open never touches the undo file.
        Game scratch(game.platform());
        const Game::UndoSnapshotOff quiet(scratch);
        buildPuzzle(scratch, parsed.puzzle);
        game.board.restore(scratch.board.state());
        return {};
    }
    // A snapshot can carry long mark texts; one that reads as a snapshot is one.
    std::string error = game.loadSnapshot(path);
    if (error.empty()) return error;
    return error + " (nor a puzzle: " + why.describe() + ")";
}

}  // namespace gw
