// The Game menu's file, print and exit commands, without the toolkit: dialogs, printing
// and quitting are the platform's.
#include "board/game.h"
#include "formats/boardfile.h"

namespace gw {

void Game::openCommand() {
    const FileChoice choice = platform_.chooseFile(FileDialogMode::Open);
    if (choice.outcome == FileChoice::Outcome::Cancelled) return;
    if (choice.outcome == FileChoice::Outcome::Failed) return platform_.quit();
    openFile(choice.path);
}

void Game::openFile(const std::string& path) {
    // A puzzle in one of the text formats opens too, as if it had been imported.
    if (std::string error = openBoardFile(*this, path); !error.empty()) return platform_.tell("Gridwinkle", error);
    undoEnabled = false;
}

void Game::saveCommand() {
    const FileChoice choice = platform_.chooseFile(FileDialogMode::Save);
    if (choice.outcome == FileChoice::Outcome::Cancelled) return;
    if (choice.outcome == FileChoice::Outcome::Failed) return platform_.quit();
    if (std::string error = saveSnapshot(choice.path, -1); !error.empty()) platform_.tell("Gridwinkle", error);
}

void Game::printCommand() {
    const Answer answer = platform_.ask("Print Gridwinkle", "Print small numbers?", Buttons::YesNoCancel);
    if (answer == Answer::Cancel) return;
    if (answer == Answer::No) colourMarks(kWhite);
    const std::string error = platform_.print();
    // Grey again even when printing failed, so the marks never stay invisible.
    if (answer == Answer::No) colourMarks(kGreyTextColour);
    if (!error.empty()) platform_.tell("Gridwinkle", error);
}

void Game::colourMarks(Colour colour) {
    for (int m = 0; m < kMarks; ++m) board.setMarkColour(m, colour);
}

void Game::exitCommand() {
    if (platform_.ask("Exit Gridwinkle?", "Are you sure?", Buttons::YesNo) == Answer::Yes) platform_.quit();
}

}  // namespace gw
