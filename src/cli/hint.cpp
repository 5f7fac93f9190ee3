// SPDX-License-Identifier: GPL-3.0-or-later
// The hint command: the first step Think would take, in words, changing nothing.
#include "cli/arguments.h"
#include "cli/boardargs.h"
#include "cli/commands.h"
#include "ladder/advice.h"

#include <ostream>

namespace gw {

// Restores a board file into memory, asks the ladder for advice on it and prints the hint's lines
// in English. The board is never written back, so IN stays as it was.
extern const std::string_view kHintHelp = R"(  hint IN.qzl
      Opens IN as think does and prints the next step of the ladder (see steps) in
      one line: where the next step is a single, the very line of think --explain
      for it, without the indentation. "inconsistent: ..." naming the unit at fault
      when Think would call the board Invalid as it stands; "no solution: ..." when
      the placed digits and the marks leave no way to finish the board; "nothing to
      do: ..." on a full board, and "no sound step left: ..." when the board has
      several solutions and nothing more is forced. Changes nothing and writes no
      file.
)";

int runHint(Invocation& invocation) {
    // The empty set asks for none of the optional switches.
    takeOptions(invocation, {});
    expectArgs(invocation, 2);
    Board board;
    board.restore(readBoard(invocation.args[1]));
    const std::optional<ladder::Advice> advice = ladder::advise(board);
    for (const Words& line : advice->hint.lines) invocation.out << line.english() << '\n';
    // The status is 0 whatever the advice says, so a script must read the text to tell a step from
    // "inconsistent" or "no solution".
    return 0;
}

}  // namespace gw
