// SPDX-License-Identifier: GPL-3.0-or-later
// The gestures and the Game menu's commands, each answering with what it did.
#include "game/game.h"

#include "board/hittest.h"
#include "game/boardfile.h"
#include "snapshot/files.h"
#include "snapshot/snapshot.h"
#include "solver/check.h"
#include "solver/explainer.h"
#include "solver/hint.h"
#include "solver/thinksummary.h"

namespace gw {
// The window's load handler: colour and lower every element by one pixel (15 twips) and
// hide the big digits. It always gives the same board, so it is made once and copied.
Board startingBoard() {
    static const Board starting = [] {
        Board board;
        board.setMarkColours(kGreyTextColour);
        for (int m = 0; m < kMarks; ++m) board.lowerMark(m, 15);
        for (int k = 0; k < kCells; ++k) {
            board.lowerBig(k, 15);
            board.setBigVisible(k, false);
        }
        return board;
    }();
    return starting;
}

// The solver's flags start down and the unit tables are built in advance, once for
// every board.
Game::Game(Platform& platform) : board(startingBoard()), units(unitTables()), platform_(platform) {
    undoBoard_ = board.state();
}

// Undo works from the copy kept in memory, so the file is only a courtesy to whoever
// looks: it is overwritten in place, which costs far less than replacing it, and a
// failed write is not reported.
void Game::autosave(Index forcedMark) {
    if (undoSnapshotOff_ > 0) return;
    if (forcedMark >= 0) board.giveMarkItsDigit(forcedMark);
    undoBoard_ = board.state();
    undoBoardNumber_ = boardNumber_;
    encodeSnapshot(board, autosaveBytes_);
    (void)overwriteFile(std::string(kAutosaveFile), autosaveBytes_);
    if (forcedMark >= 0) board.clearMark(forcedMark);
}

// The user's own files are replaced whole or not at all.
Words Game::saveSnapshot(const std::string& path, Index forcedMark) {
    if (forcedMark >= 0) board.giveMarkItsDigit(forcedMark);
    Words error = replaceFile(path, encodeSnapshot(board));
    if (forcedMark >= 0) board.clearMark(forcedMark);
    return error;
}

Words Game::loadSnapshot(const std::string& path) {
    BoardState loaded;
    Words error = readSnapshotFile(path, loaded);
    if (error.empty()) board.restore(loaded);
    return error;
}

Outcome Game::toggleMark(Index m) {
    autosave(-1);
    undoEnabled = true;
    const bool takenOut = board.markPresent(m);
    if (takenOut)
        board.clearMark(m);
    else
        board.giveMarkItsDigit(m);
    const std::vector<Words> args = {std::to_string(digitOfMark(m)), cellName(cellOfMark(m))};
    return said(takenOut ? Words{GW_WORDS("Status", "Mark %1 taken out of %2"), args}
                         : Words{GW_WORDS("Status", "Mark %1 put back in %2"), args},
                true);
}

// The undo snapshot holds mark m with its digit and then empties it, which is what lets
// the placement go ahead; with the snapshot off, a mark that is present stays as it is.
Outcome Game::placeMark(Index m) {
    autosave(m);
    undoEnabled = true;
    if (board.markPresent(m)) return {};
    board.placeDigit(m);
    return said({GW_WORDS("Status", "%1 placed in %2"), {std::to_string(digitOfMark(m)), cellName(cellOfMark(m))}},
                true);
}

Outcome Game::unplaceCell(Index k) {
    autosave(-1);
    board.setBigVisible(k, false);
    return said({GW_WORDS("Status", "%1 taken back from %2"), {std::string(board.bigText(k)), cellName(k)}}, true);
}

// With the undo snapshot off the mark is emptied here, as the snapshot would have done,
// so that the placement goes ahead all the same.
Outcome Game::doubleClickMark(Index m) {
    if (!takesClicks(board, {Hit::Kind::Mark, m})) return {};
    Outcome outcome = toggleMark(m);
    if (undoSnapshotOff_ > 0) board.clearMark(m);
    if (takesClicks(board, {Hit::Kind::Mark, m})) {
        Outcome placed = placeMark(m);
        if (placed.changed) outcome = std::move(placed);
    }
    return outcome;
}

Outcome Game::undoCommand() {
    const bool changed = board.state() != undoBoard_;
    board.restore(undoBoard_);
    if (undoBoardNumber_ != boardNumber_) undoBoardNumber_ = ++boardNumber_;
    undoEnabled = false;
    return said({GW_WORDS("Status", "The last change is undone"), {}}, changed);
}

Outcome Game::resetCommand() {
    autosave(-1);
    undoEnabled = true;
    const BoardState before = board.state();
    if (!resetBoard()) return {};
    return said({GW_WORDS("Status", "The board is reset"), {}}, board.state() != before);
}

bool Game::resetBoard() {
    if (platform_.ask("Reset Gridwinkle?", "Are you sure?", Buttons::YesNo) != Answer::Yes) return false;
    autosave(-1);
    undoEnabled = true;
    for (int m = 0; m < kMarks; ++m) board.giveMarkItsDigit(m);
    for (int k = 0; k < kCells; ++k) {
        board.setBigText(k, {});
        board.setBigVisible(k, false);
    }
    ++boardNumber_;
    return true;
}

// The whole run is one change, taken back by one Undo. Think changes the board only by
// placing digits and removing marks (a trial gives the board back as it found it), so
// its tally tells whether it changed anything.
Outcome Game::thinkCommand() {
    autosave(-1);
    undoEnabled = true;
    const std::string_view verdict = solver_.think();
    if (verdict == kInvalid) platform_.tell("Gridwinkle", {GW_WORDS("Message", "Something has gone horribly wrong"), {}});
    const Solver::Tally& tally = solver_.tally();
    Outcome outcome = said(thinkRunWords(tally, board.solvedCount(), verdict),
                           tally.digitsPlaced > 0 || tally.marksRemoved > 0);
    outcome.think = ThinkRun{verdict, tally};
    return outcome;
}

// The busy overlay goes up with the one repaint of the run; the window takes no input
// until the run is over.
void Game::showBusy() {
    overlay.label1Opaque = true;
    overlay.label1Visible = true;
    overlay.label2Visible = true;
    platform_.repaint();
}

void Game::hideBusy() {
    overlay.label2Visible = false;
    overlay.label1Opaque = false;
    overlay.label1Visible = false;
}

// Dialogs, printing and quitting are the platform's. A dialog cancelled, a question
// answered No and a failure told in a message box leave the status line as it was.
Outcome Game::openCommand() {
    const FileChoice choice = platform_.chooseFile(FileDialogMode::Open);
    if (choice.outcome == FileChoice::Outcome::Cancelled) return {};
    if (choice.outcome == FileChoice::Outcome::Failed) {
        platform_.quit();
        return {};
    }
    return openFile(choice.path);
}

Outcome Game::openFile(const std::string& path) {
    const BoardState before = board.state();
    // A puzzle in one of the text formats opens too, as if it had been imported. No
    // autosave: a failed read leaves the board untouched.
    BoardState read;
    if (Words error = readBoardFile(path, read); !error.empty()) {
        platform_.tell("Gridwinkle", error);
        return {};
    }
    board.restore(read);
    undoEnabled = false;
    ++boardNumber_;
    return said({GW_WORDS("Status", "Opened %1"), {fileName(path)}}, board.state() != before);
}

Outcome Game::saveCommand() {
    const FileChoice choice = platform_.chooseFile(FileDialogMode::Save);
    if (choice.outcome == FileChoice::Outcome::Cancelled) return {};
    if (choice.outcome == FileChoice::Outcome::Failed) {
        platform_.quit();
        return {};
    }
    if (Words error = saveSnapshot(choice.path, -1); !error.empty()) {
        platform_.tell("Gridwinkle", error);
        return {};
    }
    return said({GW_WORDS("Status", "Saved %1"), {fileName(choice.path)}});
}

Outcome Game::printCommand() {
    const Answer answer = platform_.ask("Print Gridwinkle", "Print small numbers?", Buttons::YesNoCancel);
    if (answer == Answer::Cancel) return {};
    if (answer == Answer::No) colourMarks(kWhite);
    const Words error = platform_.print();
    // Grey again even when printing failed, so the marks never stay invisible.
    if (answer == Answer::No) colourMarks(kGreyTextColour);
    if (!error.empty()) {
        platform_.tell("Gridwinkle", error);
        return {};
    }
    return said(answer == Answer::Yes ? Words{GW_WORDS("Status", "Printed the board"), {}}
                                      : Words{GW_WORDS("Status", "Printed the board without its marks"), {}});
}

void Game::colourMarks(Colour colour) { board.setMarkColours(colour); }

Outcome Game::exitCommand() {
    if (platform_.ask("Exit Gridwinkle?", "Are you sure?", Buttons::YesNo) == Answer::Yes) platform_.quit();
    return {};
}

Outcome Game::hintCommand() const { return showAdvice(*ladder::advise(board)); }

Outcome Game::showAdvice(const ladder::Advice& advice) const {
    const Hint& hint = advice.hint;
    Outcome outcome;
    outcome.words = hint.lines;
    if (hint.kind == Hint::Kind::Inconsistent) {
        for (const Index k : hint.cells) tintWholeCell(outcome, k, Tint::Problem);
        return outcome;
    }
    if (!advice.step) return outcome;
    const ladder::Step& step = *advice.step;
    const bool single = step.technique == "hidden-single" || step.technique == "naked-single";
    // A single shows the digit it places; any other step its pattern: the cells as they
    // show, its candidates in the hint's colours, its units outlined, its links drawn;
    // and what it places in green, what it removes in red.
    if (!single) {
        for (const int u : step.units) outcome.units.push_back({UnitKind(u / 9), u % 9});
        for (const int c : step.cells)
            if (board.bigVisible(ladder::boardCell(c))) outcome.cells.push_back({ladder::boardCell(c), Tint::Hint});
        for (const int c : step.marks)
            if (board.markPresent(ladder::boardMark(c))) outcome.marks.push_back({ladder::boardMark(c), Tint::Hint});
        for (const int c : step.otherMarks)
            if (board.markPresent(ladder::boardMark(c))) outcome.marks.push_back({ladder::boardMark(c), Tint::HintOther});
        for (const ladder::Link& link : step.links)
            outcome.links.push_back({ladder::boardMark(link.from), ladder::boardMark(link.to), link.strong});
    }
    for (const int c : step.place) outcome.marks.push_back({ladder::boardMark(c), Tint::Hint});
    for (const int c : step.remove) outcome.marks.push_back({ladder::boardMark(c), Tint::Problem});
    return outcome;
}

Outcome Game::applyHintCommand() { return applyAdvice(*ladder::advise(board)); }

Outcome Game::applyAdvice(const ladder::Advice& advice) {
    if (!advice.step) return showAdvice(advice);
    const ladder::Step& step = *advice.step;
    autosave(-1);
    undoEnabled = true;
    {
        UndoSnapshotOff quiet(*this);
        for (const int c : step.place) {
            board.placeDigit(ladder::boardMark(c));
        }
        for (const int c : step.remove) board.clearMark(ladder::boardMark(c));
    }
    return said({GW_WORDS("Status", "Hint applied: %1"), {step.words}}, true);
}

Outcome Game::checkCommand() const {
    const CheckReport report = checkPosition(board);
    Outcome outcome;
    outcome.words = checkWords(report);
    for (const CheckProblem& problem : report.problems) {
        if (problem.kind == CheckProblem::Kind::Lost) {
            outcome.marks.push_back({markOf(problem.cell, problem.digit), Tint::Problem});
            continue;
        }
        tintWholeCell(outcome, problem.cell, Tint::Problem);
        if (problem.other >= 0) tintWholeCell(outcome, problem.other, Tint::Problem);
    }
    return outcome;
}

void Game::tintWholeCell(Outcome& outcome, Index k, Tint tint) const {
    if (board.bigVisible(k)) return outcome.cells.push_back({k, tint});
    for (int d = 1; d <= 9; ++d) outcome.marks.push_back({markOf(k, d), tint});
}

// A mark shows the digit when its text is that digit.
Outcome Game::highlightDigit(int digit) const {
    if (digit < 1 || digit > 9) return said({GW_WORDS("Status", "No highlight"), {}});
    Outcome outcome;
    const std::string_view text = digitText(digit);
    int cells = 0, marks = 0;
    for (int k = 0; k < kCells; ++k) {
        if (board.bigVisible(k)) {
            if (board.bigText(k) == text) outcome.cells.push_back({Index(k), Tint::Digit}), ++cells;
            continue;
        }
        for (int m = 9 * k; m < 9 * k + 9; ++m)
            if (board.markText(m) == text) outcome.marks.push_back({Index(m), Tint::Digit}), ++marks;
    }
    outcome.words.push_back({GW_WORDS("Status", "Digit %1: placed in %2 cells, shown by %3 marks"),
                             {std::to_string(digit), std::to_string(cells), std::to_string(marks)}});
    return outcome;
}

std::string fileName(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

Outcome explainedThink(Game& game, std::ostream& out) {
    Explainer explainer(game.board, out);
    game.solver().listener = &explainer;
    explainer.start();
    Outcome outcome = game.thinkCommand();
    game.solver().listener = nullptr;
    explainer.finish(outcome.think->verdict);
    return outcome;
}

}  // namespace gw
