// SPDX-License-Identifier: GPL-3.0-or-later
// The think command: Open, Think (told step by step with --explain), Save.
#include "cli/arguments.h"
#include "cli/boardargs.h"
#include "cli/commands.h"
#include "cli/scriptplatform.h"
#include "game/game.h"

#include <ostream>

namespace gw {

// Carries a single Game from file to file: the board loaded from IN is the one that thinking
// changes in place and that is then written to OUT, while the verdict or the told steps go to the
// invocation's output stream.
extern const std::string_view kThinkHelp = R"(  think [--explain] IN.qzl OUT.qzl
      Opens IN as the Open command does, runs the Think command, prints "Valid" or
      "Invalid", and saves the resulting board to OUT. With --explain it first prints
      every step in words, cells named r1c1 (row 1, column 1) to r9c9 and boxes 1-9
      in reading order: each placement and why (hidden single in a row, column or
      box, naked single, or the other candidate of a trial failing), each naked
      subset with its cells, digits, unit and the marks it removed, each trial of a
      two-candidate cell with the first contradiction it met (which unit failed and
      how) or "no contradiction", and how the last pass ended. The steps inside a
      trial are not listed. The board saved is the one that plain think leaves.
)";

int runThink(Invocation& invocation) {
    // Options are taken before the count, so that IN and OUT stand at args[1] and args[2] with or
    // without --explain; the 3 includes args[0].
    const Options options = takeOptions(invocation, {.explain = true});
    expectArgs(invocation, 3);
    // Declared before the game that is built on it, and so destroyed after it.
    ScriptPlatform platform;
    Game game(platform);
    openBoard(game, invocation.args[1]);
    if (options.explain) {
        explainedThink(game, invocation.out);
    } else {
        invocation.out << game.thinkCommand().think->verdict << '\n';
    }
    // Reached after either verdict: an "Invalid" board is saved too and the result is still 0, so
    // only the printed text tells the two apart.
    saveBoard(game.board, invocation.args[2]);
    return 0;
}

}  // namespace gw
