// SPDX-License-Identifier: GPL-3.0-or-later
// The import command: a puzzle from an argument, a file or standard input, built on the
// starting board and saved as a board file.
#include "cli/arguments.h"
#include "cli/boardargs.h"
#include "cli/commands.h"
#include "formats/puzzle.h"
#include "snapshot/bytesource.h"
#include "snapshot/files.h"
#include "snapshot/messagetext.h"

namespace gw {

extern const std::string_view kImportHelp = R"(  import [--format F] PUZZLE OUT.qzl
      PUZZLE is the puzzle itself, the name of a file that holds it (its first
      puzzle, if it holds several), or "-" for standard input. Without --format the
      format is recognised from the text (see Formats). Saves to OUT the board that a
      person would make on the starting board: each given or placed digit
      double-clicked in reading order, then, for the marks and sukaku formats, every
      mark of an open cell clicked that differs from the text.
)";

namespace {

// The puzzle that an import argument names: "-" for standard input, the puzzle text
// itself, or a file. A plain 81-cell string is taken before any file of that name,
// as it always was. Each is read only as far as its first puzzle.
Puzzle readPuzzle(const std::string& arg, std::optional<Format> format, std::istream& in) {
    Parsed parsed;
    ParseError why;
    if (arg == "-") {
        const auto source = standardInput(in);
        if (parseFirstPuzzle(*source, format, parsed, why)) return parsed.puzzle;
        if (!source->error().empty()) throw BadInput(source->error());
        throw BadInput("malformed puzzle on standard input, " + why.describe());
    }
    if (!format && parsePuzzleString(arg, parsed.puzzle)) return parsed.puzzle;
    std::error_code ec;
    if (std::filesystem::exists(pathFromUtf8(arg), ec)) {
        FileSource file;
        if (std::string error = file.open(arg); !error.empty()) throw BadInput(error);
        if (parseFirstPuzzle(file, format, parsed, why)) return parsed.puzzle;
        if (!file.error().empty()) throw BadInput(file.error());
        throw BadInput("malformed puzzle in " + quotedPath(arg) + ", " + why.describe());
    }
    if (parseFirstPuzzle(arg, format, parsed, why)) return parsed.puzzle;
    throw BadInput("malformed puzzle string: " + why.describe());
}

}  // namespace

int runImport(Invocation& invocation) {
    const Options options = takeOptions(invocation, {.format = true});
    expectArgs(invocation, 3);
    Board board;
    board.restore(boardOfPuzzle(readPuzzle(invocation.args[1], options.format, invocation.in)));
    saveBoard(board, invocation.args[2]);
    return 0;
}

}  // namespace gw
