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
        // Open never touches the undo file.
        game.board.restore(boardOfPuzzle(game.platform(), parsed.puzzle));
        return {};
    }
    // A snapshot can carry long mark texts; one that reads as a snapshot is one.
    std::string error = game.loadSnapshot(path);
    if (error.empty()) return error;
    return error + " (nor a puzzle: " + why.describe() + ")";
}

BoardState boardOfPuzzle(Platform& platform, const Puzzle& puzzle) {
    Game scratch(platform);
    const Game::UndoSnapshotOff quiet(scratch);
    buildPuzzle(scratch, puzzle);
    return scratch.board.state();
}

std::string readPastedBoard(Platform& platform, std::string_view text, BoardState& out) {
    // No more of it is read than Open reads of a file.
    const bool whole = text.size() <= kSnapshotLimit;
    text = text.substr(0, kSnapshotLimit);
    if (looksLikeSnapshot(text) && decodeSnapshot(text, whole, {}, out).empty()) return {};
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return "There is no puzzle on the clipboard: its text is blank.";
    Parsed parsed;
    ParseError why;
    if (!parseFirstPuzzle(text, std::nullopt, parsed, why))
        return "There is no puzzle on the clipboard: " + why.describe();
    out = boardOfPuzzle(platform, parsed.puzzle);
    return {};
}

}  // namespace gw
