// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include "cli/gradecommands.h"

#include "formats/puzzletext.h"
#include "formats/puzzlewriter.h"
#include "game/batchrun.h"
#include "game/boardfile.h"
#include "game/game.h"
#include "snapshot/bytesource.h"
#include "snapshot/files.h"
#include "solver/check.h"
#include "solver/hint.h"
#include "version.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <thread>
#include <string_view>

namespace gw {
namespace {

constexpr std::string_view kUsage =
    R"(Usage: gridwinkle-cli COMMAND ARGS...

Runs the Gridwinkle core without its window. Snapshot files (.qzl) are the window's
own 810-line format. "autosave.qzl" and "postulation.qzl" are written to the current
folder, as the window writes them.

Commands:
  think [--explain] IN.qzl OUT.qzl
      Opens IN as the Open command does, runs the Think command, prints "Valid" or
      "Invalid", and saves the resulting board to OUT. With --explain it first prints
      every step in words, cells named r1c1 (row 1, column 1) to r9c9 and boxes 1-9
      in reading order: each placement and why (hidden single in a row, column or
      box, naked single, or the other candidate of a trial failing), each naked
      subset with its cells, digits, unit and the marks it removed, each trial of a
      two-candidate cell with the first contradiction it met (which unit failed and
      how) or "no contradiction", and how the last pass ended. The steps inside a
      trial are not listed. The board saved is the one that plain think leaves.
  play IN.qzl OUT.qzl ACTION...
      Opens IN ("-" for the starting board), performs the actions in order as the
      window would, prints "Valid" or "Invalid" for each think, then "undo=on" or
      "undo=off", and saves the final board to OUT. Actions:
        click:M      click mark M (0..728; mark 9*cell + digit - 1)
        dclick:M     double-click mark M (a click, then the double-click)
        big:K        double-click the big digit of cell K (0..80)
        undo         the Undo command (nothing while it is unavailable)
        reset:yes    the Reset command, answering Yes
        reset:no     the Reset command, answering No
        think        the Think command
        open:PATH    the Open command, choosing PATH
        save:PATH    the Save command, choosing PATH
      Hidden elements take no clicks: a mark of a solved cell, the big digit of an
      unsolved one.
  import [--format F] PUZZLE OUT.qzl
      PUZZLE is the puzzle itself, the name of a file that holds it (its first
      puzzle, if it holds several), or "-" for standard input. Without --format the
      format is recognised from the text (see Formats). Saves to OUT the board that a
      person would make on the starting board: each given or placed digit
      double-clicked in reading order, then, for the marks and sukaku formats, every
      mark of an open cell clicked that differs from the text.
  export [--format F] IN.qzl
      Prints the board of IN in format F; without --format, the placed digits as 81
      characters in reading order, '.' for unsolved cells (the line format). Where
      a pencil-mark or sukaku text would read back differently (a lone candidate
      that no peer shares reads as a placed digit, and a placed digit that a peer
      still offers reads as a lone candidate), a note on stderr names the cell.
  batch FILE...
      Runs Think on every puzzle of each collection ("-" for standard input), each on
      a starting board of its own, and prints one line per puzzle: its number, the
      verdict, the cells solved, the postulate calls and the time Think took. After
      each collection a summary: how many were solved fully, stuck (Valid with cells
      left open), invalid and malformed, and the median and worst time. A
      collection is read as it runs, so it may be of any length; a puzzle whose text
      runs past 64 KiB, more than any format takes, ends it there. Trials are kept
      in memory: batch writes no snapshot files. Options, anywhere among the files:
      --jobs N    think about N puzzles at once (default: one per processor core);
                  the lines come in input order all the same
      --out FILE  also write each final board to FILE, in input order, as a line
      [--format F]  (or in format F), a malformed puzzle as a # comment line; FILE
                  is written only when every collection is read to its end
  rate [--jobs N] FILE...
      Grades every puzzle of each collection ("-" for standard input), read as batch
      reads them, on its starting board with its digits placed (and, for the marks
      and sukaku formats, each open cell held to its marks). The grade is the first
      of these that holds: none or several (no solution, or more than one, counted
      exactly); singles (hidden and naked singles alone solve every cell); subsets
      (Think without trials solves it); trials (Think with its one level of trial
      solves it); beyond (Think stops with cells open). One line per puzzle: its
      number in 6 columns, two blanks, the grade in 7 columns, then what Think took
      until every cell was solved (for beyond, until it stopped), nothing inside a
      trial counted:
        "     1  subsets  hidden 48  naked 16  subsets  19  trials   0"
      (hidden singles, naked singles, naked subsets that removed marks, digits
      tried); none and several stand alone, a malformed puzzle gets batch's line.
      After each collection: "NAME: N puzzles: singles A, subsets B, trials C,
      beyond D, several E, none F" and ", malformed G" when there are any.
      --jobs N    grade N puzzles at once (default: one per processor core); the
                  lines come in input order all the same
  generate --grade G [--count N] [--seed S] [--symmetric] [--jobs N]
      Prints N new puzzles (default 1) of grade G (singles, subsets, trials or
      beyond) in the line format, one per line. Each has exactly one solution and
      is minimal: no given can go without a second solution appearing. With
      --symmetric the givens are symmetric under a half turn and no such pair can
      go. S (0 to 18446744073709551615) names the puzzles: the same S gives the same
      puzzles on every platform and for any --jobs, and puzzle i is the same for
      any N. Without --seed one is chosen and told on stderr ("gridwinkle-cli: made
      with --seed S"). Beyond is rare (about one made puzzle in 300, one in 1300
      symmetric): it takes seconds, not milliseconds.
      --jobs N    make N puzzles at once (default: one per processor core)
  check IN.qzl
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
  hint IN.qzl
      Opens IN as think does and prints the first step that Think would take there,
      in the words of think --explain without their indentation: a hidden or naked
      single, a naked subset, or the trials of a two-candidate cell followed by the
      placement they decide. "nothing to do: ..." when Think would change nothing;
      "inconsistent: ..." naming the unit at fault when Think would call the board
      Invalid as it stands. Changes nothing and writes no file.
  --help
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

// More threads than this would only wait for each other.
constexpr int kMostJobs = 256;

// Bad input: reported as one line and exit status 2.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A message as one line whatever it quotes: control characters (a line end in a file
// name, say) are shown escaped.
std::string oneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) {
            line += c;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            line += buf;
        }
    }
    return line;
}

// An argument quoted in a message, cut short when it is long.
std::string shownArg(std::string_view arg) {
    constexpr std::size_t kShown = 80;
    if (arg.size() <= kShown) return std::string(arg);
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(arg[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return std::string(arg.substr(0, cut)) + "...";
}

// Answers the core's questions from the command line's script.
class ScriptPlatform : public NullPlatform {
public:
    Answer answer = Answer::Yes;
    std::string path;
    std::optional<std::string> told;

    Answer ask(std::string_view, std::string_view, Buttons) override { return answer; }
    void tell(std::string_view, std::string_view text) override { told = std::string(text); }
    FileChoice chooseFile(FileDialogMode) override { return {FileChoice::Outcome::Chosen, path}; }
};

int parseIndex(std::string_view text, int limit, std::string_view action) {
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0 || value >= limit)
        throw BadInput("index out of range in '" + shownArg(action) + "': expected 0.." +
                       std::to_string(limit - 1));
    return value;
}

void openBoard(Game& game, const std::string& path) {
    if (path == "-") return;  // the starting board
    if (std::string error = openBoardFile(game, path); !error.empty()) throw BadInput(error);
    game.undoEnabled = false;
}

void saveBoard(Game& game, const std::string& path) {
    if (std::string error = game.saveSnapshot(path, -1); !error.empty()) throw BadInput(error);
}

struct Action {
    enum Kind { Click, DoubleClick, Big, Undo, ResetYes, ResetNo, Think, Open, Save } kind;
    int index = 0;
    std::string path;
};

Action parseAction(const std::string& text) {
    const auto colon = text.find(':');
    const std::string_view name = std::string_view(text).substr(0, colon);
    const std::string_view arg = colon == std::string::npos ? std::string_view() : std::string_view(text).substr(colon + 1);
    const bool hasArg = colon != std::string::npos;
    if (name == "click" && hasArg) return {Action::Click, parseIndex(arg, kMarks, text), {}};
    if (name == "dclick" && hasArg) return {Action::DoubleClick, parseIndex(arg, kMarks, text), {}};
    if (name == "big" && hasArg) return {Action::Big, parseIndex(arg, kCells, text), {}};
    if (text == "undo") return {Action::Undo, 0, {}};
    if (text == "reset:yes") return {Action::ResetYes, 0, {}};
    if (text == "reset:no") return {Action::ResetNo, 0, {}};
    if (text == "think") return {Action::Think, 0, {}};
    if (name == "open" && hasArg && !arg.empty()) return {Action::Open, 0, std::string(arg)};
    if (name == "save" && hasArg && !arg.empty()) return {Action::Save, 0, std::string(arg)};
    throw BadInput("unknown action '" + shownArg(text) + "'");
}

void perform(Game& game, ScriptPlatform& platform, const Action& action, std::ostream& out) {
    switch (action.kind) {
    case Action::Click:
        if (game.board.markVisible(action.index)) game.toggleMark(Index(action.index));
        break;
    case Action::DoubleClick:
        game.doubleClickMark(Index(action.index));
        break;
    case Action::Big:
        if (game.board.bigVisible(action.index)) game.unplaceCell(Index(action.index));
        break;
    case Action::Undo:
        if (game.undoEnabled) game.undoCommand();
        break;
    case Action::ResetYes:
    case Action::ResetNo:
        platform.answer = action.kind == Action::ResetYes ? Answer::Yes : Answer::No;
        game.resetCommand();
        break;
    case Action::Think:
        out << game.thinkCommand() << '\n';
        break;
    case Action::Open:
    case Action::Save:
        platform.path = action.path;
        platform.told.reset();
        if (action.kind == Action::Open)
            game.openCommand();
        else
            game.saveCommand();
        if (platform.told) throw BadInput(*platform.told);
        break;
    }
}

// Standard input as it comes: the process's own, read without waiting for a buffer to
// fill, or the stream a test gives.
std::unique_ptr<ByteSource> standardInput(std::istream& in) {
    if (&in == &std::cin) {
        auto source = std::make_unique<FileSource>();
        source->openStandardInput();
        return source;
    }
    return std::make_unique<StreamSource>(in, "standard input");
}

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
        throw BadInput("malformed puzzle in \"" + arg + "\", " + why.describe());
    }
    if (parseFirstPuzzle(arg, format, parsed, why)) return parsed.puzzle;
    throw BadInput("malformed puzzle string: " + why.describe());
}

void expectArgs(const std::vector<std::string>& args, std::size_t count, std::string_view usage) {
    if (args.size() != count) throw BadInput("usage: gridwinkle-cli " + std::string(usage));
}

// Takes the options that are allowed ("--format F" or "--format=F", "--explain", and for
// batch "--jobs N" and "--out FILE", each also with "=") out of the arguments after the
// command; anything else starting with "--" is refused.
struct Options {
    std::optional<Format> format;
    bool explain = false;
    std::optional<int> jobs;
    std::optional<std::string> out;
};

struct Allowed {
    bool format = false, explain = false, batch = false;
};

Options takeOptions(std::vector<std::string>& args, Allowed allowed) {
    Options options;
    std::vector<std::string> rest{args.front()};
    // The value of option `name` at args[i]: the rest of "--name=VALUE", or the next argument.
    const auto valueOf = [&](std::size_t& i, std::string_view name, std::string_view needs) -> std::optional<std::string> {
        const std::string& arg = args[i];
        if (arg == name) {
            if (i + 1 == args.size()) throw BadInput(std::string(name) + " needs " + std::string(needs));
            return args[++i];
        }
        if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
            return arg.substr(name.size() + 1);
        return std::nullopt;
    };
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (allowed.format) {
            if (const auto value = valueOf(i, "--format", "a format: line, grid, marks or sukaku")) {
                options.format = formatNamed(*value);
                if (!options.format)
                    throw BadInput("unknown format '" + shownArg(*value) + "': it is line, grid, marks or sukaku");
                continue;
            }
        }
        if (allowed.explain && arg == "--explain") {
            options.explain = true;
            continue;
        }
        if (allowed.batch) {
            if (const auto value = valueOf(i, "--jobs", "a number of jobs")) {
                int jobs = 0;
                const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), jobs);
                if (value->empty() || ec != std::errc() || end != value->data() + value->size() || jobs < 1 ||
                    jobs > kMostJobs)
                    throw BadInput("--jobs needs a number from 1 to " + std::to_string(kMostJobs) + ", not '" +
                                   shownArg(*value) + "'");
                options.jobs = jobs;
                continue;
            }
            if (const auto value = valueOf(i, "--out", "a file name")) {
                if (value->empty()) throw BadInput("--out needs a file name");
                options.out = *value;
                continue;
            }
        }
        if (arg.size() > 2 && arg.starts_with("--"))
            throw BadInput("unknown option '" + shownArg(arg) + "' for " + args.front() + " (see gridwinkle-cli --help)");
        rest.push_back(arg);
    }
    args = std::move(rest);
    return options;
}

// An output stream into a file that takes its target's place only when finished.
class ReplacementStream : public std::streambuf {
public:
    explicit ReplacementStream(FileReplacement& file) : file_(file) { setp(buffer_, buffer_ + sizeof buffer_); }
    // The first error met on the way, if any.
    const std::string& error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        if (error_.empty() && pptr() > pbase()) error_ = file_.write(std::string_view(pbase(), std::size_t(pptr() - pbase())));
        setp(buffer_, buffer_ + sizeof buffer_);
        return error_.empty() ? 0 : -1;
    }

private:
    FileReplacement& file_;
    std::string error_;
    char buffer_[16 * 1024];
};

// Each collection is read and run as a stream, so it may be of any length; only a
// puzzle longer than any format, or a read error, stops it (after its summary).
int batch(const std::vector<std::string>& files, const Options& options, std::istream& in, std::ostream& out,
          std::ostream& err) {
    int status = 0;
    const auto complain = [&](const std::string& error) {
        out.flush();
        err << "gridwinkle-cli: " << oneLine(error) << '\n';
        status = 2;
    };
    BatchOptions batchOptions;
    batchOptions.jobs = options.jobs.value_or(int(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kMostJobs))));
    batchOptions.boardFormat = options.format.value_or(Format::Line);
    FileReplacement outFile;
    ReplacementStream outBuffer(outFile);
    std::ostream boards(&outBuffer);
    if (options.out) {
        if (std::string error = outFile.open(*options.out); !error.empty()) throw BadInput(error);
        batchOptions.boards = &boards;
    }
    for (const std::string& file : files) {
        std::unique_ptr<ByteSource> source;
        if (file == "-") {
            source = standardInput(in);
        } else {
            auto opened = std::make_unique<FileSource>();
            if (std::string error = opened->open(file); !error.empty()) {
                complain(error);
                continue;
            }
            source = std::move(opened);
        }
        const std::string name = file == "-" ? "standard input" : file;
        const BatchSummary sum = runBatch(name, *source, out, batchOptions);
        if (!source->error().empty())
            complain(source->error() + "; the rest is not read");
        else if (sum.tooLong)
            complain((file == "-" ? name : "\"" + name + "\"") + ", " + sum.tooLong->describe() +
                     "; the rest is not read");
    }
    // The boards' file is written only when every collection was read to its end.
    if (options.out && status == 0) {
        boards.flush();
        std::string error = outBuffer.error();
        if (error.empty()) error = outFile.commit();
        if (!error.empty()) complain(error);
    }
    return status;
}

int run(std::vector<std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
    ScriptPlatform platform;
    Game game(platform);
    const std::string command = args.front();
    if (command == "think") {
        const Options options = takeOptions(args, {.explain = true});
        expectArgs(args, 3, "think [--explain] IN.qzl OUT.qzl");
        openBoard(game, args[1]);
        if (options.explain) {
            explainedThink(game, out);
        } else {
            out << game.thinkCommand() << '\n';
        }
        saveBoard(game, args[2]);
    } else if (command == "play") {
        if (args.size() < 3) throw BadInput("usage: gridwinkle-cli play IN.qzl OUT.qzl ACTION...");
        std::vector<Action> actions;
        for (std::size_t i = 3; i < args.size(); ++i) actions.push_back(parseAction(args[i]));
        openBoard(game, args[1]);
        for (const Action& action : actions) perform(game, platform, action, out);
        out << (game.undoEnabled ? "undo=on" : "undo=off") << '\n';
        saveBoard(game, args[2]);
    } else if (command == "import") {
        const Options options = takeOptions(args, {.format = true});
        expectArgs(args, 3, "import [--format F] PUZZLE OUT.qzl");
        buildPuzzle(game, readPuzzle(args[1], options.format, in));
        saveBoard(game, args[2]);
    } else if (command == "export") {
        const Options options = takeOptions(args, {.format = true});
        expectArgs(args, 2, "export [--format F] IN.qzl");
        openBoard(game, args[1]);
        if (options.format) {
            const Puzzle puzzle = puzzleOfBoard(game.board);
            out << writePuzzle(puzzle, *options.format);
            if (const int i = firstCellReadBackDifferently(puzzle, *options.format); i >= 0) {
                out.flush();
                err << "gridwinkle-cli: note: " << cellName(cellOfReading(i))
                    << " will read back differently: this format cannot tell a lone candidate that no peer "
                       "shares from a placed digit\n";
            }
        } else {
            out << shownLine(game.board) << '\n';
        }
    } else if (command == "check") {
        takeOptions(args, {});
        expectArgs(args, 2, "check IN.qzl");
        openBoard(game, args[1]);
        out << describeCheck(checkPosition(game.board));
    } else if (command == "hint") {
        takeOptions(args, {});
        expectArgs(args, 2, "hint IN.qzl");
        openBoard(game, args[1]);
        for (const std::string& line : findHint(game.board).lines) out << line << '\n';
    } else if (command == "batch") {
        const Options options = takeOptions(args, {.format = true, .batch = true});
        if (args.size() < 2) throw BadInput("usage: gridwinkle-cli batch FILE...");
        if (options.format && !options.out) throw BadInput("--format is for the boards that --out writes");
        return batch(std::vector<std::string>(args.begin() + 1, args.end()), options, in, out, err);
    } else if (command == "rate" || command == "generate") {
        CommandIo io{out, err, [&](const std::string& file, std::string& error) -> std::unique_ptr<ByteSource> {
                         if (file == "-") return standardInput(in);
                         auto opened = std::make_unique<FileSource>();
                         error = opened->open(file);
                         return error.empty() ? std::move(opened) : nullptr;
                     }};
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        return command == "rate" ? rateCommand(rest, io) : generateCommand(rest, io);
    } else {
        throw BadInput("unknown command '" + shownArg(command) + "' (see gridwinkle-cli --help)");
    }
    return 0;
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runCli(args, std::cin, out, err);
}

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    if (!args.empty() && (args.front() == "--help" || args.front() == "-h")) {
        out << kUsage;
        return 0;
    }
    if (args.size() == 1 && args.front() == "--version") {
        out << "gridwinkle-cli " << kVersion << '\n';
        return 0;
    }
    try {
        if (args.empty()) throw BadInput("no command given (see gridwinkle-cli --help)");
        const int status = run(args, in, out, err);
        out.flush();
        return status;
    } catch (const BadInput& e) {
        out.flush();
        err << "gridwinkle-cli: " << oneLine(e.what()) << '\n';
        return 2;
    }
}

}  // namespace gw
