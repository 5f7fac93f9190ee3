// SPDX-License-Identifier: GPL-3.0-or-later
// The play command and its language: clicks, menu commands and dialogs' answers, one
// argument each, performed as the window would.
#include "board/hittest.h"
#include "cli/arguments.h"
#include "cli/boardargs.h"
#include "cli/commands.h"
#include "cli/scriptplatform.h"
#include "game/game.h"

#include <ostream>

namespace gw {

// Runs a scripted session of the game from the command line. Every action argument is parsed
// before the board is opened, so a misspelt action stops the run before anything is performed or
// saved. The actions then run in order against one Game, whose dialogs are answered by a
// ScriptPlatform: perform puts the answer or the path there first and then calls the command that
// asks for it. OUT is written last, and only when no action has thrown.
extern const std::string_view kPlayHelp = R"(  play IN.qzl OUT.qzl ACTION...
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
)";

namespace {

struct Action {
    enum Kind { Click, DoubleClick, Big, Undo, ResetYes, ResetNo, Think, Open, Save } kind;
    // A mark for Click and DoubleClick, a cell for Big, and 0 for the other kinds.
    int index = 0;
    std::string path;
};

// Splits at the first colon only, so a path may hold colons itself: "open:C:\a.qzl" gives the name
// "open" and the path "C:\a.qzl". Without a colon the whole text is the name.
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
    // An empty path matches neither line, so "open:" ends as an unknown action.
    if (name == "open" && hasArg && !arg.empty()) return {Action::Open, 0, std::string(arg)};
    if (name == "save" && hasArg && !arg.empty()) return {Action::Save, 0, std::string(arg)};
    throw BadInput("unknown action '" + shownArg(text) + "'");
}

void perform(Game& game, ScriptPlatform& platform, const Action& action, std::ostream& out) {
    switch (action.kind) {
    case Action::Click:
        // A click on an element that takes none is dropped without an error, and the script goes
        // on.
        if (takesClicks(game.board, {Hit::Kind::Mark, Index(action.index)})) game.toggleMark(Index(action.index));
        break;
    case Action::DoubleClick:
        game.doubleClickMark(Index(action.index));
        break;
    case Action::Big:
        if (takesClicks(game.board, {Hit::Kind::Big, Index(action.index)})) game.unplaceCell(Index(action.index));
        break;
    case Action::Undo:
        if (game.undoEnabled) game.undoCommand();
        break;
    case Action::ResetYes:
    case Action::ResetNo:
        // Set before the command runs, since ask() returns whatever answer holds at that moment.
        platform.answer = action.kind == Action::ResetYes ? Answer::Yes : Answer::No;
        game.resetCommand();
        break;
    case Action::Think:
        out << game.thinkCommand().think->verdict << '\n';
        break;
    case Action::Open:
    case Action::Save:
        platform.path = action.path;
        // Cleared first, or a message kept from an earlier command would be taken for a failure of
        // this one.
        platform.told.reset();
        if (action.kind == Action::Open)
            game.openCommand();
        else
            game.saveCommand();
        // Anything told while opening or saving ends the run, so later actions and the final save
        // do not happen.
        if (platform.told) throw BadInput(*platform.told);
        break;
    }
}

}  // namespace

int runPlay(Invocation& invocation) {
    const std::vector<std::string>& args = invocation.args;
    // Three entries are the command itself, IN and OUT. Actions may be left out, and then IN is
    // simply opened and saved to OUT.
    if (args.size() < 3) throw BadInput("usage: gridwinkle-cli " + std::string(invocation.command.usage));
    std::vector<Action> actions;
    for (std::size_t i = 3; i < args.size(); ++i) actions.push_back(parseAction(args[i]));
    // Declared before the game, so that it outlives the game that was given it.
    ScriptPlatform platform;
    Game game(platform);
    openBoard(game, args[1]);
    for (const Action& action : actions) perform(game, platform, action, invocation.out);
    invocation.out << (game.undoEnabled ? "undo=on" : "undo=off") << '\n';
    saveBoard(game.board, args[2]);
    return 0;
}

}  // namespace gw
