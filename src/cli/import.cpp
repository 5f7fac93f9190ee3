// SPDX-License-Identifier: GPL-3.0-or-later
// The import command: a puzzle from an argument, a file or standard input, built on the
// starting board and saved as a board file.
#include "cli/arguments.h"
#include "cli/boardargs.h"
#include "cli/commands.h"
#include "cli/picturefile.h"
#include "formats/puzzle.h"
#include "game/game.h"
#include "snapshot/bytesource.h"
#include "snapshot/files.h"
#include "snapshot/messagetext.h"
#include "snapshot/snapshot.h"

#include <bit>

namespace gw {

extern const std::string_view kImportHelp = R"(  import [--format F] PUZZLE OUT.qzl
      PUZZLE is the puzzle itself, the name of a file that holds it (its first
      puzzle, if it holds several), a picture of it (read as read reads it; one
      with unsure digits is refused unless --accept-unsure is given, which takes
      the likeliest), or "-" for standard input. Without --format the
      format is recognised from the text (see Formats). Saves to OUT the board that a
      person would make on the starting board: each given or placed digit
      double-clicked in reading order, then, for the marks and sukaku formats, every
      mark of an open cell clicked that differs from the text.
)";

namespace {

// The puzzle that an import argument names: "-" for standard input, the puzzle text
// itself, or a file. A plain 81-cell string is taken before any file of that name,
// as it always was. Each is read only as far as its first puzzle.
Puzzle readPuzzle(const std::string& arg, const Options& options, std::istream& in) {
    const std::optional<Format> format = options.format;
    Parsed parsed;
    ParseError why;
    if (arg == "-") {
        const auto source = standardInput(in);
        if (parseFirstPuzzle(*source, format, parsed, why)) return parsed.puzzle;
        if (!source->error().empty()) throw BadInput(source->error().english());
        throw BadInput("malformed puzzle on standard input, " + why.describe());
    }
    if (!format && parsePuzzleString(arg, parsed.puzzle)) return parsed.puzzle;
    std::error_code ec;
    if (std::filesystem::exists(pathFromUtf8(arg), ec)) {
        if (!format && looksLikePicture(arg)) return puzzleOfPicture(arg, options.acceptUnsure);
        FileSource file;
        if (Words error = file.open(arg); !error.empty()) throw BadInput(error.english());
        if (parseFirstPuzzle(file, format, parsed, why)) return parsed.puzzle;
        if (!file.error().empty()) throw BadInput(file.error().english());
        throw BadInput("malformed puzzle in " + quotedPath(arg) + ", " + why.describe());
    }
    if (parseFirstPuzzle(arg, format, parsed, why)) return parsed.puzzle;
    throw BadInput("malformed puzzle string: " + why.describe());
}

// The undo snapshot that entering the puzzle by hand writes last, if any gesture writes
// one: the board before the last mark clicked, or else before the last digit placed,
// with that digit's mark shown as the double-click's snapshot shows it.
std::optional<BoardState> lastUndoSnapshot(const Puzzle& puzzle, const BoardState& built) {
    Puzzle digits = puzzle;
    digits.hasMarks = false;
    digits.marks = {};
    if (puzzle.hasMarks) {
        const BoardState placed = boardOfPuzzle(digits);
        for (int i = kCells - 1; i >= 0; --i) {
            const int k = cellOfReading(i);
            const std::uint16_t clicked = (placed.present[k] ^ built.present[k]) & 0x1FF;
            if (puzzle.digit[i] != 0 || clicked == 0) continue;
            BoardState before = built;
            const auto last = std::uint16_t(1u << (15 - std::countl_zero(clicked)));
            before.present[k] ^= last;
            before.ownDigit[k] ^= last;
            return before;
        }
    }
    for (int i = kCells - 1; i >= 0; --i) {
        if (digits.digit[i] == 0) continue;
        const int k = cellOfReading(i), d = digits.digit[i];
        digits.digit[i] = 0;
        BoardState before = boardOfPuzzle(digits);
        before.present[k] |= std::uint16_t(1u << (d - 1));
        before.ownDigit[k] |= std::uint16_t(1u << (d - 1));
        return before;
    }
    return std::nullopt;
}

}  // namespace

// Import writes the undo snapshot that the gestures of entering the puzzle leave, as the
// window does, though it builds the board directly.
int runImport(Invocation& invocation) {
    const Options options = takeOptions(invocation, {.format = true, .acceptUnsure = true});
    expectArgs(invocation, 3);
    const Puzzle puzzle = readPuzzle(invocation.args[1], options, invocation.in);
    Board board;
    board.restore(boardOfPuzzle(puzzle));
    if (const auto undo = lastUndoSnapshot(puzzle, board.state())) {
        Board before;
        before.restore(*undo);
        (void)overwriteFile(std::string(kAutosaveFile), encodeSnapshot(before));
    }
    saveBoard(board, invocation.args[2]);
    return 0;
}

}  // namespace gw
