// Open's choice between a snapshot and a puzzle text.
#include "game/boardfile.h"

#include "formats/puzzletext.h"
#include "game/game.h"
#include "snapshot/bytesource.h"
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
    // The file is read once, as it comes: it may be a pipe.
    FileSource file;
    if (std::string error = file.open(path); !error.empty()) return error;
    std::string bytes;
    bool whole = false;
    if (std::string error = readPrefix(file, kSnapshotLimit, bytes, whole); !error.empty()) return error;
    BoardState snapshot;
    if (looksLikeSnapshot(bytes)) {
        std::string error = decodeSnapshot(bytes, whole, path, snapshot);
        if (error.empty()) game.board.restore(snapshot);
        return error;
    }

    ReplaySource text(bytes, file);
    Parsed parsed;
    ParseError why;
    if (parseFirstPuzzle(text, std::nullopt, parsed, why)) {
        // Built out of sight on a starting board of its own, which writes no undo
        // snapshot: Open never touches the undo file.
        Game scratch(game.platform());
        const Game::UndoSnapshotOff quiet(scratch);
        buildPuzzle(scratch, parsed.puzzle);
        game.board.restore(scratch.board.state());
        return {};
    }
    if (!text.error().empty()) return text.error();
    // A snapshot can carry long mark texts; one that reads as a snapshot is one.
    std::string error = decodeSnapshot(bytes, whole, path, snapshot);
    if (error.empty()) {
        game.board.restore(snapshot);
        return error;
    }
    return error + " (nor a puzzle: " + why.describe() + ")";
}

}  // namespace gw
