// SPDX-License-Identifier: GPL-3.0-or-later
// The hint command: the first step Think would take, in words, changing nothing.
#include "cli/arguments.h"
#include "cli/boardargs.h"
#include "cli/commands.h"
#include "solver/hint.h"

#include <ostream>

namespace gw {

extern const std::string_view kHintHelp = R"(  hint IN.qzl
      Opens IN as think does and prints the first step that Think would take there,
      in the words of think --explain without their indentation: a hidden or naked
      single, a naked subset, or the trials of a two-candidate cell followed by the
      placement they decide. "nothing to do: ..." when Think would change nothing;
      "inconsistent: ..." naming the unit at fault when Think would call the board
      Invalid as it stands. Changes nothing and writes no file.
)";

int runHint(Invocation& invocation) {
    takeOptions(invocation, {});
    expectArgs(invocation, 2);
    Board board;
    board.restore(readBoard(invocation.args[1]));
    for (const Words& line : findHint(board).lines) invocation.out << line.english() << '\n';
    return 0;
}

}  // namespace gw
