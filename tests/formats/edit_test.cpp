// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu's commands in the core: what Copy offers, what Paste takes and refuses
// (and how Undo brings the old board back), and how Export hides the marks as Print does.
#include "game/boardfile.h"
#include "formats/puzzle.h"
#include "formats/puzzlewriter.h"
#include "snapshot/snapshot.h"
#include "support.h"


namespace gw {
namespace {

using formats_test::kTop95First;
using formats_test::ScriptedPlatform;
using formats_test::buildPuzzle;

// Drives a Game through its paste, copy, undo and export commands against a scripted platform. A
// test first sets the platform's clipboard, answers, file choices or export error, then runs the
// command, then looks at the board and at the messages and dialogs the platform recorded. Boards
// are compared as whole BoardState values, so a stray change to a mark shows up as well as a wrong
// digit. The recorded lists carry over between cases, so loops that count them clear them first.
class EditTest : public formats_test::InScratchFolder {
protected:
    // Declared before game, which is constructed from it: members are built in this order and
    // destroyed in reverse.
    ScriptedPlatform platform;
    Game game{platform};

    // A board in progress: the puzzle entered, then a mark of an open cell taken away.
    void playSome() {
        buildPuzzle(game, puzzleFromLine(kTop95First));
        game.toggleMark(markOf(cellAt(0, 1), 1));
    }
    static Puzzle puzzleFromLine(const std::string& line) {
        Puzzle p;
        EXPECT_TRUE(parsePuzzleString(line, p));
        return p;
    }
};

// Every format that Open reads, as text: the board it gives is the one Open would give.
TEST_F(EditTest, PasteReadsEveryFormatAndOneUndoBringsTheOldBoardBack) {
    // A second game prepares the source board, so the game that pastes starts without any of its
    // state.
    ScriptedPlatform sourcePlatform;
    Game source(sourcePlatform);
    buildPuzzle(source, puzzleFromLine(kTop95First));
    source.toggleMark(markOf(cellAt(0, 1), 1));  // a mark that only the candidate formats carry
    source.toggleMark(markOf(cellAt(8, 8), 9));
    const Puzzle puzzle = puzzleOfBoard(source.board);
    // The line and grid formats carry no marks, so their expected board comes from a copy with the
    // marks emptied and hasMarks off.
    Puzzle digitsOnly = puzzle;
    digitsOnly.marks = {};
    digitsOnly.hasMarks = false;
    const BoardState withMarks = boardOfPuzzle(puzzle);
    const BoardState withoutMarks = boardOfPuzzle(digitsOnly);
    std::string lfSnapshot = encodeSnapshot(source.board);
    // Leaves bare LF line ends, to show that a snapshot is still read when its carriage returns
    // are gone.
    std::erase(lfSnapshot, '\r');

    const struct {
        const char* name;
        std::string text;
        BoardState expected;
    } cases[] = {
        {"line", writePuzzle(puzzle, Format::Line), withoutMarks},
        {"line without a line end, in blanks", "  " + kTop95First + "  ", withoutMarks},
        {"grid", writePuzzle(puzzle, Format::Grid), withoutMarks},
        {"marks", writePuzzle(puzzle, Format::Marks), withMarks},
        {"sukaku", writePuzzle(puzzle, Format::Sukaku), withMarks},
        {"snapshot", encodeSnapshot(source.board), source.board.state()},
        {"snapshot with LF line ends", lfSnapshot, source.board.state()},
        {"a collection: its first puzzle", writePuzzle(puzzle, Format::Grid) + "\n" + std::string(81, '.'),
         withoutMarks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.answers = {Answer::Yes};
        game.resetBoard();
        // Makes the old board differ from a freshly reset one, so undo has to restore this very
        // board and not just an empty one.
        game.toggleMark(5);
        const BoardState before = game.board.state();
        platform.clipboard = c.text;
        game.pasteCommand();
        // front() is evaluated only when the expectation fails, that is, when there is a message;
        // on an empty list it would be undefined.
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text;
        EXPECT_EQ(game.board.state(), c.expected);
        EXPECT_TRUE(game.undoEnabled);
        game.undoCommand();
        EXPECT_EQ(game.board.state(), before);
    }
}

// Nothing that is not a puzzle changes anything: not the board, not Undo's board.
TEST_F(EditTest, PasteRefusesWhatIsNotAPuzzleAndChangesNothing) {
    const struct {
        const char* name;
        std::optional<std::string> clipboard;
        std::string message;
    } cases[] = {
        {"no text at all (an image)", std::nullopt, "There is no puzzle on the clipboard: it holds no text."},
        {"empty", "", "There is no puzzle on the clipboard: its text is blank."},
        {"blanks", " \r\n\t\n ", "There is no puzzle on the clipboard: its text is blank."},
        {"prose", "Today's puzzle is a hard one!", "There is no puzzle on the clipboard: line 1, column 1: "},
        {"a line one cell short", kTop95First.substr(1), "There is no puzzle on the clipboard: line 1, column "},
        {"a grid with a letter in it", "4.....8.5\n.3.......\n...7.....\n.2.....6.\n....8.4..\n....1....\n"
                                       "...6.3.7.\n5..2.....\n1.4....x.\n",
         "There is no puzzle on the clipboard: line 9, column 8: "},
        {"a snapshot cut short", std::string(encodeSnapshot(game.board)).substr(0, 1200),
         "There is no puzzle on the clipboard: "},
        {"a megabyte of one letter", std::string(1 << 20, 'x'), "There is no puzzle on the clipboard: line 1, column 1: "},
    };
    playSome();
    const BoardState before = game.board.state();
    game.toggleMark(7);
    // The two clicks cancel out on the board, but Undo now holds the board with mark 7 flipped,
    // which can be told apart from the current one.
    game.toggleMark(7);  // Undo's board now differs from the one before that click
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages.clear();
        platform.clipboard = c.clipboard;
        game.pasteCommand();
        ASSERT_EQ(platform.messages.size(), 1u);
        // Compares only as many characters as the case gives, so the message may go on with
        // details.
        EXPECT_EQ(platform.messages[0].text.substr(0, c.message.size()), c.message) << platform.messages[0].text;
        EXPECT_EQ(game.board.state(), before);
        EXPECT_TRUE(game.undoEnabled);
    }
    game.undoCommand();
    // Undo should give the board with mark 7 flipped, and this click flips it back to the starting
    // one. Had a refused paste stored the current board for Undo, the click would leave mark 7
    // wrong and the comparison would fail.
    game.toggleMark(7);
    EXPECT_EQ(game.board.state(), before) << "Undo's board was overwritten by a refused paste";
}

TEST_F(EditTest, CopyOffersTheMarksGridAndTheLineAndPastesBackAsItWas) {
    playSome();
    game.copyCommand();
    const Puzzle puzzle = puzzleOfBoard(game.board);
    // Must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(platform.clipboard);
    EXPECT_EQ(*platform.clipboard, writePuzzle(puzzle, Format::Marks));
    EXPECT_EQ(platform.clipboardLine, writePuzzle(puzzle, Format::Line));
    // 81 cells and a one-character line end.
    EXPECT_EQ(platform.clipboardLine.size(), 82u);

    const BoardState copied = game.board.state();
    platform.answers = {Answer::Yes};
    // Clears the board before pasting, so the match below can only come from the clipboard.
    game.resetBoard();
    game.pasteCommand();
    EXPECT_EQ(game.board.state(), copied);
}

TEST_F(EditTest, ExportAsksAboutTheMarksThenForAFileAndHidesTheMarksOnlyWhileItDraws) {
    std::vector<Colour> markColourAtExport;
    // Samples mark 0 while the export is running, the only moment when hidden marks can be seen;
    // after the command the colours are back. It captures a local by reference, so it must not be
    // called after this test body ends.
    platform.onExport = [&] { markColourAtExport.push_back(game.board.markColour(0)); };
    const FileChoice chosen{FileChoice::Outcome::Chosen, "board.png"};
    const FileChoice cancelled{};
    const struct {
        const char* name;
        Answer answer;
        std::optional<FileChoice> file;  // no dialog at all when unset
        std::string error;
        std::vector<Colour> coloursAtExport;
        std::size_t messages;
    } cases[] = {
        {"with marks", Answer::Yes, chosen, "", {kGreyTextColour}, 0},
        {"without marks", Answer::No, chosen, "", {kWhite}, 0},
        {"question cancelled", Answer::Cancel, std::nullopt, "", {}, 0},
        {"dialog cancelled", Answer::No, cancelled, "", {}, 0},
        {"the file cannot be written", Answer::No, chosen, "cannot write \"board.png\": Permission denied",
         {kWhite}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages.clear();
        platform.dialogs.clear();
        markColourAtExport.clear();
        platform.answers = {c.answer};
        if (c.file) platform.files = {*c.file};
        platform.exportError = c.error;
        game.exportCommand();
        // Cancelling the question about the marks must end the command before any file dialog
        // opens.
        EXPECT_EQ(platform.dialogs.size(), c.file ? 1u : 0u);
        if (c.file) {
            EXPECT_EQ(platform.dialogs[0], FileDialogMode::Export);
        }
        // An empty list means the export was never reached; one entry means it ran once, with
        // white for hidden marks and grey for shown ones. A failed write still has an entry,
        // because the colour is sampled before the error comes back.
        EXPECT_EQ(markColourAtExport, c.coloursAtExport);
        EXPECT_EQ(platform.messages.size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(platform.messages[0].text, c.error);
        }
        // The callback looked at mark 0 alone; here every mark must be grey again, after a cancel
        // or a failed write too.
        for (int m = 0; m < kMarks; ++m) ASSERT_EQ(game.board.markColour(m), kGreyTextColour);
        EXPECT_FALSE(game.undoEnabled);
    }
}

}  // namespace
}  // namespace gw
