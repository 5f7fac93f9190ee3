// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's state without the window: the board, the busy overlay, the Undo
// item, the solver, and every command and gesture that changes them, each answering
// with what it did. The Qt window forwards its events here and shows the answers; the
// command-line tool and the tests drive it directly.
#pragma once

#include "board/board.h"
#include "board/layout.h"
#include "formats/puzzle.h"
#include "game/outcome.h"
#include "game/platform.h"
#include "ladder/advice.h"
#include "solver/solver.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace gw {

inline constexpr std::string_view kAutosaveFile = "autosave.qzl";
inline constexpr std::string_view kPostulationFile = "postulation.qzl";

// The board as the window's start-up leaves it: every mark holding its digit in the
// grey-text colour, every element lowered by one pixel, the big digits hidden.
Board startingBoard();

class Game : private SolverHost {
public:
    // Creates the window state and runs its start-up.
    explicit Game(Platform& platform);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Board board;
    const UnitTables& units;
    Overlay overlay;
    bool undoEnabled = false;  // UndoMenu.Enabled

    // The solver's flags: -1 while a Think run, or a postulation within it, is under way.
    Truth thinking() const { return solver_.thinking(); }
    Truth postulating() const { return solver_.postulating(); }

    // Editing gestures. placeMark leaves a present mark alone while the undo snapshot is
    // off; doubleClickMark places it all the same.
    Outcome toggleMark(Index m);
    Outcome placeMark(Index m);
    Outcome unplaceCell(Index k);
    // A double-click on mark m as the window delivers it: the click, then the
    // double-click, each only while the mark takes clicks.
    Outcome doubleClickMark(Index m);

    // Game menu commands.
    Outcome undoCommand();
    Outcome resetCommand();
    // Reset's question, and the reset itself when the answer is Yes, which it returns.
    bool resetBoard();
    Outcome thinkCommand();  // with think: the verdict, "Valid" or "Invalid", and the tally
    Outcome openCommand();
    // Open's work once a file is chosen: a file named on the command line comes here.
    Outcome openFile(const std::string& path);
    Outcome saveCommand();
    Outcome printCommand();
    Outcome exitCommand();

    // Edit menu commands.
    Outcome copyCommand();
    Outcome pasteCommand();
    Outcome exportCommand();

    // Help menu commands; they read the board and change nothing. Hint: Think's next
    // step, highlighted with its words, or the unit at fault on an inconsistent board.
    // Check: where the board went wrong, and the counts and verdict.
    Outcome hintCommand() const;
    Outcome checkCommand() const;
    // Apply Hint: the hint's step made on the board as the gestures would make it (its
    // placements double-clicked, its removals clicked), after one undo snapshot, so that
    // one Undo brings the board back. Where there is no step, says why, as Hint does.
    Outcome applyHintCommand();
    // The same two from advice found elsewhere (the window finds it beside its event
    // loop): what Hint shows of it, and its step made.
    Outcome showAdvice(const ladder::Advice& advice) const;
    Outcome applyAdvice(const ladder::Advice& advice);
    // View menu: every cell where `digit` is placed and every mark that shows it; 0
    // asks for no highlight.
    Outcome highlightDigit(int digit) const;

    // Replaces the board with the one in `text`, read as Open reads a file: a snapshot,
    // or a puzzle in any text format, built as import builds it. Like Reset, it writes
    // the undo snapshot first and enables Undo, so one Undo brings the old board back.
    // Returns empty words, or what is wrong with the text; the board is then untouched.
    Words paste(std::string_view text);
    // Gives every mark, 0 to 728, this colour: white takes the marks off a print or an
    // export (their background is white too), the grey-text colour brings them back.
    void colourMarks(Colour colour);

    // Writes the undo snapshot unless it is switched off. Undo restores the board kept
    // here, so neither an unwritable folder nor another program overwriting the file in
    // the meantime can change what Undo brings back.
    void autosave(Index forcedMark);

    // Switches the undo snapshot off for as long as it lives: for boards built out of
    // sight, where it would be rewritten at every click and is of no use.
    class UndoSnapshotOff {
    public:
        explicit UndoSnapshotOff(Game& game) : game_(game) { ++game_.undoSnapshotOff_; }
        ~UndoSnapshotOff() { --game_.undoSnapshotOff_; }
        UndoSnapshotOff(const UndoSnapshotOff&) = delete;
        UndoSnapshotOff& operator=(const UndoSnapshotOff&) = delete;

    private:
        Game& game_;
    };

    // Snapshot files. Both return empty words on success, else a message naming the
    // file and what is wrong; a failed load leaves the board untouched.
    Words saveSnapshot(const std::string& path, Index forcedMark);
    Words loadSnapshot(const std::string& path);

    // A number that changes whenever another board takes the screen: Reset, Open, Paste
    // (and New Puzzle, which pastes), and an Undo that brings back the board one of them
    // replaced. What belongs to the board on screen (colours, its clock) goes with it.
    int boardNumber() const { return boardNumber_; }

    Platform& platform() { return platform_; }
    Solver& solver() { return solver_; }

private:
    // A solved cell's big digit, or every mark of an unsolved one, empty marks included.
    void tintWholeCell(Outcome& outcome, Index k, Tint tint) const;
    // What the solver asks of the window.
    void showBusy() override;
    void hideBusy() override;
    TrialStore& trials() override { return trials_; }

    Platform& platform_;
    FileTrialStore trials_{std::string(kPostulationFile)};
    Solver solver_{board, *this};
    BoardState undoBoard_;
    std::string autosaveBytes_;  // the undo snapshot, encoded into one reused buffer
    int undoSnapshotOff_ = 0;
    int boardNumber_ = 0;
    int undoBoardNumber_ = 0;  // the number of the board the undo snapshot holds
};

// The name of the file at `path` without its folder, as the status line names a file.
std::string fileName(const std::string& path);

// Runs the Think command on `game`, telling each step on `out`.
Outcome explainedThink(Game& game, std::ostream& out);

}  // namespace gw
