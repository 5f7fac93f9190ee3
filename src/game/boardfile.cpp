// SPDX-License-Identifier: GPL-3.0-or-later
// Open's and Paste's choice between a snapshot and a puzzle text.
#include "game/boardfile.h"

#include "formats/puzzle.h"
#include "formats/puzzletext.h"
#include "snapshot/bytesource.h"
#include "snapshot/lines.h"
#include "snapshot/snapshot.h"

namespace gw {
namespace {

// A snapshot's lines are one or two bytes (a mark's text, a cell's digit and flag), so
// a text with a longer line among its first 810 is no snapshot the program wrote.
bool looksLikeSnapshot(std::string_view bytes) {
    LineReader lines(bytes);
    for (int line = 0; line < kSnapshotLines && lines.more(); ++line)
        if (lines.next().size() > 2) return false;
    return true;
}

}  // namespace

Words readBoardFile(const std::string& path, BoardState& out) {
    // The file is read once, as it comes: it may be a pipe.
    FileSource file;
    if (Words error = file.open(path); !error.empty()) return error;
    std::string bytes;
    bool whole = false;
    if (Words error = readPrefix(file, kSnapshotLimit, bytes, whole); !error.empty()) return error;
    if (looksLikeSnapshot(bytes)) return decodeSnapshot(bytes, whole, path, out);

    ReplaySource text(bytes, file);
    Parsed parsed;
    ParseError why;
    if (parseFirstPuzzle(text, std::nullopt, parsed, why)) {
        out = boardOfPuzzle(parsed.puzzle);
        return {};
    }
    if (!text.error().empty()) return text.error();
    // A snapshot can carry long mark texts; one that reads as a snapshot is one.
    BoardState snapshot;
    Words error = decodeSnapshot(bytes, whole, path, snapshot);
    if (error.empty()) {
        out = snapshot;
        return error;
    }
    return {GW_WORDS("Error", "%1 (nor a puzzle: %2)"), {error, why.words()}};
}

Words readPastedBoard(std::string_view text, BoardState& out) {
    // A snapshot is told by its first bytes, as Open tells one.
    const std::string_view prefix = text.substr(0, kSnapshotLimit);
    if (looksLikeSnapshot(prefix) && decodeSnapshot(prefix, prefix.size() == text.size(), {}, out).empty()) return {};
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {GW_WORDS("Message", "There is no puzzle on the clipboard: its text is blank."), {}};
    Parsed parsed;
    ParseError why;
    if (!parseFirstPuzzle(text, std::nullopt, parsed, why))
        return {GW_WORDS("Message", "There is no puzzle on the clipboard: %1"), {why.words()}};
    out = boardOfPuzzle(parsed.puzzle);
    return {};
}

}  // namespace gw
