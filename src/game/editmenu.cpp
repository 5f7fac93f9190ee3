// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu's commands without the toolkit: the clipboard and the image files are
// the platform's, the texts and the board's changes are decided here.
#include "game/game.h"
#include "game/boardfile.h"
#include "formats/puzzle.h"
#include "formats/puzzlewriter.h"

namespace gw {

Outcome Game::copyCommand() {
    // Both texts are made from one reading of the board; the line carries only the placed digits,
    // the other the candidates too.
    const Puzzle puzzle = puzzleOfBoard(board);
    platform_.setClipboard(writePuzzle(puzzle, Format::Marks), writePuzzle(puzzle, Format::Line));
    Outcome outcome;
    outcome.words.push_back({GW_WORDS("Status", "The board is copied"), {}});
    return outcome;
}

Outcome Game::pasteCommand() {
    const std::optional<std::string> text = platform_.clipboardText();
    if (!text) {
        platform_.tell("Gridwinkle", {GW_WORDS("Message", "There is no puzzle on the clipboard: it holds no text."), {}});
        return {};
    }
    // Kept for the comparison below: pasting a board equal to the present one still reports the
    // paste, but not as a change.
    const BoardState before = board.state();
    if (Words error = paste(*text); !error.empty()) {
        platform_.tell("Gridwinkle", error);
        return {};
    }
    Outcome outcome;
    outcome.changed = board.state() != before;
    outcome.words.push_back({GW_WORDS("Status", "A board is pasted"), {}});
    return outcome;
}

Words Game::paste(std::string_view text) {
    BoardState pasted;
    // The text is read into a local state first, so a failed paste leaves the board, its number
    // and the undo copy untouched.
    if (Words error = readPastedBoard(text, pasted); !error.empty()) return error;
    // This must come before the restore and the new number: it stores the old board with its old
    // number, and undoCommand compares the numbers to see that the board was replaced.
    autosave(-1);
    undoEnabled = true;
    board.restore(pasted);
    ++boardNumber_;
    return {};
}

Outcome Game::exportCommand() {
    const Answer answer = platform_.ask("Export Gridwinkle", "Export small numbers?", Buttons::YesNoCancel);
    if (answer == Answer::Cancel) return {};
    const FileChoice choice = platform_.chooseFile(FileDialogMode::Export);
    if (choice.outcome == FileChoice::Outcome::Cancelled) return {};
    if (choice.outcome == FileChoice::Outcome::Failed) {
        platform_.quit();
        return {};
    }
    if (answer == Answer::No) colourMarks(kWhite);
    const Words error = platform_.exportImage(choice.path);
    // The marks turn grey again before the error is looked at, so a failed export does not leave
    // them white on the board.
    if (answer == Answer::No) colourMarks(kGreyTextColour);
    if (!error.empty()) {
        platform_.tell("Gridwinkle", error);
        return {};
    }
    Outcome outcome;
    outcome.words.push_back({GW_WORDS("Status", "Exported %1"), {fileName(choice.path)}});
    return outcome;
}

}  // namespace gw
