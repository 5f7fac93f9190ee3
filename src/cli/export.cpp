// SPDX-License-Identifier: GPL-3.0-or-later
// The export command: a board file as puzzle text, with a note where the text would read
// back differently.
#include "cli/arguments.h"
#include "cli/boardargs.h"
#include "cli/commands.h"
#include "formats/puzzle.h"
#include "formats/puzzlewriter.h"

#include <ostream>

namespace gw {

// Loads a board file into memory and prints it in one of two ways. Without a format it writes the
// board's own one-line form and is done; with one it converts the board to a puzzle, writes that,
// and then checks whether the text would read back as the same puzzle.
extern const std::string_view kExportHelp = R"(  export [--format F] IN.qzl
      Prints the board of IN in format F; without --format, the placed digits as 81
      characters in reading order, '.' for unsolved cells (the line format). Where
      a pencil-mark or sukaku text would read back differently (a lone candidate
      that no peer shares reads as a placed digit, and a placed digit that a peer
      still offers reads as a lone candidate), a note on stderr names the cell.
)";

int runExport(Invocation& invocation) {
    const Options options = takeOptions(invocation, {.format = true});
    expectArgs(invocation, 2);
    Board board;
    // The count of 2 above includes the command's name, so args[1] is IN.
    board.restore(readBoard(invocation.args[1]));
    if (!options.format) {
        invocation.out << shownLine(board) << '\n';
        return 0;
    }
    const Puzzle puzzle = puzzleOfBoard(board);
    invocation.out << writePuzzle(puzzle, *options.format);
    // A negative result means that no cell is affected. Otherwise i is a place in reading order,
    // which cellOfReading turns into the board's own index before the cell is named. The note
    // leaves the exit status at 0.
    if (const int i = firstCellReadBackDifferently(puzzle, *options.format); i >= 0) {
        invocation.out.flush();
        invocation.err << "gridwinkle-cli: note: " << cellName(cellOfReading(i))
                       << " will read back differently: this format cannot tell a lone candidate that no peer "
                          "shares from a placed digit\n";
    }
    return 0;
}

}  // namespace gw
