#include "cli/cli.h"

#include "board/game.h"
#include "snapshot/files.h"

#include <charconv>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>

namespace gw {
namespace {

constexpr std::string_view kUsage =
    R"(Usage: gridwinkle-cli COMMAND ARGS...

Runs the Gridwinkle core without its window. Snapshot files (.qzl) are the window's
own 810-line format. "autosave.qzl" and "postulation.qzl" are written to the current
folder, as the window writes them.

Commands:
  think IN.qzl OUT.qzl
      Opens IN as the Open command does, runs the Think command, prints "Valid" or
      "Invalid", and saves the resulting board to OUT.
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
  import PUZZLE OUT.qzl
      PUZZLE is 81 characters in reading order, digits 1-9 for givens and '.', '0' or
      '-' for empty cells (whitespace ignored), or a file whose first line is one.
      Saves to OUT the board that double-clicking each given on the starting board
      produces.
  export IN.qzl
      Prints the placed digits of IN as 81 characters in reading order, '.' for
      unsolved cells.
  --help
      Shows this text.

Cells are numbered quadrant by quadrant: cell = 9*quadrant + position, both counted
row by row. Exit status: 0 on success, 2 on bad input (one line on stderr; OUT is then
neither written nor replaced).
)";

// Bad input: reported as one line and exit status 2.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Answers the core's questions from the command line's script.
class ScriptPlatform : public Platform {
public:
    Answer answer = Answer::Yes;
    std::string path;
    std::optional<std::string> told;

    Answer ask(std::string_view, std::string_view, Buttons) override { return answer; }
    void tell(std::string_view, std::string_view text) override { told = std::string(text); }
    FileChoice chooseFile(FileDialogMode) override { return {FileChoice::Outcome::Chosen, path}; }
    void repaint() override {}
    std::string print() override { return "there is no printer"; }
    void quit() override {}
};

int parseIndex(std::string_view text, int limit, std::string_view action) {
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0 || value >= limit)
        throw BadInput("index out of range in '" + std::string(action) + "': expected 0.." +
                       std::to_string(limit - 1));
    return value;
}

void openBoard(Game& game, const std::string& path) {
    if (path == "-") return;  // the starting board
    if (std::string error = game.loadSnapshot(path); !error.empty()) throw BadInput(error);
    game.undoEnabled = false;
}

void saveBoard(Game& game, const std::string& path) {
    if (std::string error = game.saveSnapshot(path, -1); !error.empty()) throw BadInput(error);
}

// A double-click as the window delivers it: the click, then the double-click, both only
// while the mark is shown.
void doubleClickMark(Game& game, Index m) {
    if (!game.board.markVisible(m)) return;
    game.toggleMark(m);
    if (game.board.markVisible(m)) game.placeMark(m);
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
    throw BadInput("unknown action '" + text + "'");
}

void perform(Game& game, ScriptPlatform& platform, const Action& action, std::ostream& out) {
    switch (action.kind) {
    case Action::Click:
        if (game.board.markVisible(action.index)) game.toggleMark(Index(action.index));
        break;
    case Action::DoubleClick:
        doubleClickMark(game, Index(action.index));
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

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The givens of an 81-character puzzle string, 0 for an empty cell, in reading order;
// nullopt with `why` set when the text is not one.
std::optional<std::string> parsePuzzle(std::string_view text, std::string& why) {
    std::string cells;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isBlank(c)) continue;
        if (c >= '1' && c <= '9')
            cells += c;
        else if (c == '.' || c == '0' || c == '-')
            cells += '0';
        else {
            why = "unexpected character '" + std::string(1, c) + "' at position " + std::to_string(i + 1);
            return std::nullopt;
        }
    }
    if (cells.size() != 81) {
        why = "it has " + std::to_string(cells.size()) + " cells, not 81";
        return std::nullopt;
    }
    return cells;
}

std::string readPuzzle(const std::string& arg) {
    std::string why;
    if (auto cells = parsePuzzle(arg, why)) return *cells;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pathFromUtf8(arg), ec))
        throw BadInput("malformed puzzle string: " + why);
    std::string bytes;
    bool whole = false;
    if (std::string error = readFilePrefix(arg, 4096, bytes, whole); !error.empty()) throw BadInput(error);
    const std::string firstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
    if (auto cells = parsePuzzle(firstLine, why)) return *cells;
    throw BadInput("malformed puzzle in \"" + arg + "\", line 1: " + why);
}

void expectArgs(const std::vector<std::string>& args, std::size_t count, std::string_view usage) {
    if (args.size() != count) throw BadInput("usage: gridwinkle-cli " + std::string(usage));
}

int run(const std::vector<std::string>& args, std::ostream& out) {
    ScriptPlatform platform;
    Game game(platform);
    const std::string& command = args.front();
    if (command == "think") {
        expectArgs(args, 3, "think IN.qzl OUT.qzl");
        openBoard(game, args[1]);
        out << game.thinkCommand() << '\n';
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
        expectArgs(args, 3, "import PUZZLE OUT.qzl");
        const std::string cells = readPuzzle(args[1]);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (const char given = cells[std::size_t(9 * r + c)]; given != '0')
                    doubleClickMark(game, markOf(cellAt(r, c), given - '0'));
        saveBoard(game, args[2]);
    } else if (command == "export") {
        expectArgs(args, 2, "export IN.qzl");
        openBoard(game, args[1]);
        std::string line;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                const int k = cellAt(r, c);
                const std::string_view text = game.board.bigText(k);
                line += game.board.bigVisible(k) && !text.empty() ? text.front() : '.';
            }
        }
        out << line << '\n';
    } else {
        throw BadInput("unknown command '" + command + "' (see gridwinkle-cli --help)");
    }
    return 0;
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && (args.front() == "--help" || args.front() == "-h")) {
        out << kUsage;
        return 0;
    }
    try {
        if (args.empty()) throw BadInput("no command given (see gridwinkle-cli --help)");
        const int status = run(args, out);
        out.flush();
        return status;
    } catch (const BadInput& e) {
        out.flush();
        err << "gridwinkle-cli: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace gw
