// SPDX-License-Identifier: GPL-3.0-or-later
// gridwinkle-cli's front door: --help and --version, the command looked up in the table,
// and bad input turned into one line on stderr and exit status 2.
#include "cli/cli.h"

#include "cli/arguments.h"
#include "cli/commands.h"
#include "snapshot/messagetext.h"
#include "version.h"

#include <iostream>
#include <ostream>

namespace gw {
namespace {

// Takes a whole command line, answers help and version requests itself, and hands the rest to the
// matching entry of commands(). The help is this head, each command's own help text in table
// order, then the tail. A command reports bad input by throwing BadInput, which runCli catches and
// turns into a message and a status; a status the command returns is passed on unchanged.
constexpr std::string_view kUsageHead =
    R"(Usage: gridwinkle-cli COMMAND ARGS...

Runs the Gridwinkle core without its window. Snapshot files (.qzl) are the window's
own 810-line format. "autosave.qzl" and "postulation.qzl" are written to the current
folder, as the window writes them.

Commands:
)";

// Follows straight after the last command's help, so its first entry, --help, continues the list
// of commands.
constexpr std::string_view kUsageTail = R"(  --help
      Shows this text.

Formats (F is one of line, grid, marks, sukaku):
  line    81 characters in reading order: 1-9 for a given, any of . 0 - * _ for an
          empty cell; blanks are ignored and a # comment after it is ignored too.
  grid    nine lines of nine such characters, with or without bars '|' and rule
          lines of '-', '=', '+', '*' and corners (a run of dashes is a rule, not
          empty cells); # header lines, as in .sdk files, are ignored.
  marks   a pencil-mark grid: 81 groups of digits in reading order separated by
          blanks, with any of | - + . : ' * around them. A group of one digit is a
          placed digit unless that digit is still a candidate of another cell of its
          row, column or box, where it is a lone candidate; "0" is an open cell
          without candidates.
  sukaku  729 characters, 9 for each cell in reading order: place d holds d when d
          is a candidate, '.' or '0' when not. A cell with one candidate is read as
          in the marks format.
  A collection holds one puzzle per line (line or sukaku format) or puzzles of any
  format separated by blank lines; # comments are ignored everywhere.

Open (in the window, "open:" in play, and IN of think, play, export, check and
hint) reads a puzzle file too: a file with a line longer than two bytes among its
first 810 that is one of the formats becomes the imported board. Any other file is
read as a snapshot.

Cells are numbered quadrant by quadrant: cell = 9*quadrant + position, both counted
row by row. Exit status: 0 on success, 2 on bad input (one line on stderr naming
what is wrong and, for puzzle text, the line and column; OUT is then neither written
nor replaced). batch exits with 0 unless a file cannot be read to its end. Files and
standard input are read only as far as needed: a snapshot's first 64 KiB, a puzzle's.
)";

// Needs a non-empty args, which runCli checks before the call. Names must match exactly, and the
// first match in the table wins.
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::string& name = args.front();
    for (const Command& command : commands()) {
        if (command.name != name) continue;
        // The invocation holds its own copy of the arguments, so takeOptions can strip options
        // from it while the caller's const vector stays intact.
        Invocation invocation{command, args, in, out, err};
        return command.run(invocation);
    }
    throw BadInput("unknown command '" + shownArg(name) + "' (see gridwinkle-cli --help)");
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Passes std::cin itself, which standardInput recognises by its address; a wrapper around it
    // would be read as an ordinary stream.
    return runCli(args, std::cin, out, err);
}

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    // Looks at the first argument alone, so "--help batch" prints the full help, while "batch
    // --help" goes to the command.
    if (!args.empty() && (args.front() == "--help" || args.front() == "-h")) {
        out << kUsageHead;
        for (const Command& command : commands()) out << command.help;
        out << kUsageTail;
        return 0;
    }
    // Answered only when it stands alone; "--version x" goes on to run and is refused as an
    // unknown command.
    if (args.size() == 1 && args.front() == "--version") {
        out << "gridwinkle-cli " << kVersion << '\n';
        return 0;
    }
    try {
        // Thrown inside the try so that the handler below reports it like other bad input, and
        // before run reads args.front().
        if (args.empty()) throw BadInput("no command given (see gridwinkle-cli --help)");
        const int status = run(args, in, out, err);
        out.flush();
        return status;
    } catch (const BadInput& e) {
        // Sends on what the command had already printed before the error line is written, so the
        // two keep their order when both streams go to one place. Exceptions other than BadInput
        // are not caught here and reach the caller.
        out.flush();
        err << "gridwinkle-cli: " << oneLine(e.what()) << '\n';
        return 2;
    }
}

}  // namespace gw
