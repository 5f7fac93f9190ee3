// The main window's state without the window: the board, the unit tables, the busy
// overlay, the Undo item, the solver's flags, and every command and gesture that
// changes them. The Qt window paints this and forwards its events here.
#pragma once

#include "board/board.h"
#include "board/platform.h"
#include "solver/solver.h"

#include <string>
#include <string_view>

namespace gw {

inline constexpr std::string_view kAutosaveFile = "autosave.qzl";
inline constexpr std::string_view kPostulationFile = "postulation.qzl";

struct Overlay {
    bool label1Visible = false;
    bool label1Opaque = false;  // opaque only while Think shows it
    bool label2Visible = false;
};

class Game {
public:
    // Creates the window state and runs its start-up.
    explicit Game(Platform& platform);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Board board;
    UnitTables units;
    Overlay overlay;
    bool undoEnabled = false;    // UndoMenu.Enabled
    std::int16_t thinking = 0;    // -1 while a Think run is under way
    std::int16_t postulating = 0; // -1 while a postulation is under way

    // Editing gestures.
    void toggleMark(Index m);
    void placeMark(Index m);
    void unplaceCell(Index k);

    // Game menu commands.
    void undoCommand();
    void resetCommand();
    void resetBoard();
    std::string_view thinkCommand();  // "Valid" or "Invalid"
    void openCommand();
    // Open's work once a file is chosen: a file named on the command line comes here.
    void openFile(const std::string& path);
    void saveCommand();
    void printCommand();
    void exitCommand();

    // Edit menu commands.
    void copyCommand();
    void pasteCommand();
    void exportCommand();

    // Replaces the board with the one in `text`, read as Open reads a file: a snapshot,
    // or a puzzle in any text format, built as import builds it. Like Reset, it writes
    // the undo snapshot first and enables Undo, so one Undo brings the old board back.
    // Returns an empty string, or what is wrong with the text; the board is then untouched.
    std::string paste(std::string_view text);
    // Gives every mark, 0 to 728, this colour: white takes the marks off a print or an
    // export (their background is white too), the grey-text colour brings them back.
    void colourMarks(Colour colour);

    // Writes the undo snapshot unless the solver is at work. Undo restores the board kept
    // here, so neither an unwritable folder nor another program overwriting the file in
    // the meantime can change what Undo brings back.
    void autosave(Index forcedMark);

    // Snapshot files. Both return an empty string on success, else a message naming the
    // file and what is wrong; a failed load leaves the board untouched.
    std::string saveSnapshot(const std::string& path, Index forcedMark);
    std::string loadSnapshot(const std::string& path);

    Platform& platform() { return platform_; }
    Solver& solver() { return solver_; }

private:
    void startUp();

    Platform& platform_;
    Solver solver_;
    BoardState undoBoard_;
};

}  // namespace gw
