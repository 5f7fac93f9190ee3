// SPDX-License-Identifier: GPL-3.0-or-later
// The check command: what the placed digits and the marks still allow, changing nothing.
#include "cli/arguments.h"
#include "cli/boardargs.h"
#include "cli/commands.h"
#include "solver/check.h"

#include <ostream>

namespace gw {

// Runs a board from a file through checkPosition and prints the description of the result. The
// work is done on a local Board, so nothing is written back to the file it came from.
extern const std::string_view kCheckHelp = R"(  check IN.qzl
      Opens IN as think does and checks it, changing nothing and writing no file.
      Prints "solutions: none", "one" or "several" for the placed digits alone
      (counted up to two), "with marks: ..." for the placed digits with each unsolved
      cell held to its marks, one line per problem in reading order of its first
      cell, and last "ok" when the marks still allow a solution, else "mistake":
        lost rRcC D        the placed digits have one solution, and it puts D in
                           this unsolved cell, whose mark D is gone
        clash rRcC rRcC D  two placed digits D share a row, column or box
        suspect rRcC D     the placed digits have no solution and none clash, but
                           they have one without this D
        odd rRcC           a solved cell that shows no digit (only a file makes
                           one); it is counted as an open cell
)";

int runCheck(Invocation& invocation) {
    // With nothing allowed, this serves just to refuse options: "--json" is reported as unknown
    // and not taken for a file name.
    takeOptions(invocation, {});
    // The command's name counts too, so 2 means one file, and args[1] below is sure to exist.
    expectArgs(invocation, 2);
    Board board;
    board.restore(readBoard(invocation.args[1]));
    invocation.out << describeCheck(checkPosition(board));
    // A finding of "mistake" also ends with 0; scripts must read the printed text to tell it from
    // "ok".
    return 0;
}

}  // namespace gw
