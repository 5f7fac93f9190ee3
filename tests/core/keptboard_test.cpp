// SPDX-License-Identifier: GPL-3.0-or-later
// What goes with the board on screen: conflicts read off it, the user's colours, the
// clock, the finished board, the board number that tells one board from the next, and
// the kept board's file.
#include "board/conflicts.h"
#include "game/keptboard.h"
#include "snapshot/snapshot.h"
#include "testsupport.h"

namespace gw {
namespace {

// A valid completed grid, and the same puzzle with a few cells left open.
constexpr std::string_view kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Turns a row and column counted from 1, as in r1c1, into a cell number. Cells are numbered box by
// box, so cell(5, 5) is 40 and cell(9, 9) is 80, but cell(1, 4) is 9.
int cell(int row, int column) { return cellAt(row - 1, column - 1); }

class Desk : public test::InScratchFolder {
protected:
    // Places a digit the way a user does, with a double-click, so the same digit is emptied from
    // the marks of the cell's peers.
    void place(int row, int column, int digit) { game.doubleClickMark(markOf(cell(row, column), digit)); }
    // Must stand before the game: members are built in the order they are declared, and the game
    // is given this platform when it is built.
    test::ScriptedPlatform platform;
    Game game{platform};
};

TEST_F(Desk, RepeatedDigitsConflictInEachKindOfUnitAndBothCellsAreMarked) {
    struct Case {
        const char* unit;
        int r1, c1, r2, c2;
    };
    // Each pair shares only the unit it is named for. Cells r4c1 and r4c9, for instance, lie in
    // different columns and boxes, so a check that missed rows could not pass by way of another
    // unit.
    for (const Case& c : {Case{"row", 4, 1, 4, 9}, Case{"column", 1, 5, 9, 5}, Case{"box", 1, 1, 3, 3}}) {
        game.resetBoard();
        // The digits are set straight on the board, so the marks of the other cells stay full and
        // only the pair can be at fault. Text and visibility are separate, and a hidden digit
        // keeps its text, so both are set.
        game.board.setBigText(cell(c.r1, c.c1), "7");
        game.board.setBigVisible(cell(c.r1, c.c1), true);
        game.board.setBigText(cell(c.r2, c.c2), "7");
        game.board.setBigVisible(cell(c.r2, c.c2), true);
        const Conflicts conflicts = findConflicts(game.board);
        for (int k = 0; k < kCells; ++k) {
            const bool atFault = k == cell(c.r1, c.c1) || k == cell(c.r2, c.c2);
            EXPECT_EQ(conflicts[k], atFault ? Conflict::Repeated : Conflict::None) << c.unit << " " << cellName(k);
        }
    }
}

TEST_F(Desk, PlacementsByTheRulesLeaveNoConflictButAnEmptiedCellHasOne) {
    test::enterPuzzle(game, "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
    EXPECT_EQ(findConflicts(game.board), Conflicts{});
    EXPECT_EQ(cellReading(game.board, cell(1, 1), Conflict::None).english(), "5");

    const int open = cell(1, 3);
    // Cell r1c3 has no given in this puzzle, so emptying its nine marks leaves it with neither a
    // digit nor a candidate.
    for (int d = 1; d <= 9; ++d) game.board.clearMark(markOf(open, d));
    const Conflicts conflicts = findConflicts(game.board);
    EXPECT_EQ(conflicts[open], Conflict::NoCandidate);
    // 80 cells remain without a conflict: the fault belongs to the emptied cell alone and does not
    // spread to its peers.
    EXPECT_EQ(std::count(conflicts.begin(), conflicts.end(), Conflict::None), kCells - 1);
    EXPECT_EQ(cellReading(game.board, open, conflicts[open]).english(), "no candidates, conflict");
}

TEST_F(Desk, ColoursCycleThroughFourAndBackToNone) {
    UserColours colours;
    EXPECT_TRUE(colours.empty());
    // A colour runs from 0, meaning none, to 4; the fifth step returns to 0.
    for (int expected : {1, 2, 3, 4, 0}) {
        colours.cycleMark(100);
        EXPECT_EQ(colours.marks[100], expected);
    }
    // Marks and cells are coloured separately, and a single coloured cell is enough to make the
    // whole set count as not empty.
    colours.cycleCell(80);
    EXPECT_EQ(colours.cells[80], 1);
    EXPECT_FALSE(colours.empty());
    colours.clear();
    EXPECT_TRUE(colours.empty());
}

TEST_F(Desk, ClockCountsOnlyWhileActiveAndStopsForGood) {
    PlayClock clock;
    // The clock is handed the time with each call, in milliseconds, so the test needs no waiting.
    // From 1,000 to the pause at 5,000 it gathers 4,000; resumed at 60,000, it adds 1,500 by
    // 61,500 and stands at 5,500.
    clock.restart(1'000);
    EXPECT_EQ(clock.elapsed(4'000), 3'000);
    clock.setActive(false, 5'000);  // minimised
    EXPECT_EQ(clock.elapsed(60'000), 4'000);
    clock.setActive(true, 60'000);
    EXPECT_EQ(clock.elapsed(61'500), 5'500);
    clock.stop(62'000);
    EXPECT_EQ(clock.elapsed(99'000), 6'000);
    // Pausing and resuming the window must not set a stopped clock going again; only restart does
    // that.
    clock.setActive(false, 100'000);
    clock.setActive(true, 101'000);
    EXPECT_EQ(clock.elapsed(200'000), 6'000) << "a finished board's clock stays stopped";

    // The second argument is time already played: 42,000 plus the 1,000 since the restart gives
    // 43,000.
    clock.restart(300'000, 42'000);  // a kept time goes on from where it was
    EXPECT_TRUE(!clock.stopped());
    EXPECT_EQ(clock.elapsed(301'000), 43'000);
}

TEST_F(Desk, ClockTextShowsMinutesThenHours) {
    EXPECT_EQ(clockText(0), "0:00");
    // Parts of a second are cut off, not rounded. Hours appear only when there are some, and then
    // the minutes get two digits: 3,723 seconds are 1:02:03. A negative time reads as zero.
    EXPECT_EQ(clockText(59'999), "0:59");
    EXPECT_EQ(clockText(247'000), "4:07");
    EXPECT_EQ(clockText(3'723'000), "1:02:03");
    EXPECT_EQ(clockText(-5), "0:00");
}

TEST_F(Desk, OnlyAWholeAndRightBoardIsFinished) {
    EXPECT_FALSE(finishedRight(game.board));
    std::string puzzle(kSolution);
    // Position 40 of the text is row 5, column 5 (40 / 9 = 4 and 40 % 9 = 4, counted from 0), the
    // cell that place fills below.
    puzzle[40] = '.';
    test::enterPuzzle(game, puzzle);
    EXPECT_FALSE(finishedRight(game.board)) << "one cell open";
    place(5, 5, kSolution[40] - '0');
    EXPECT_TRUE(finishedRight(game.board));

    // Every cell filled, but two of them swapped: each row still holds 1..9 once.
    game.board.setBigText(cell(1, 1), "3");
    game.board.setBigText(cell(1, 2), "5");
    // Box 1 is still whole as well, so only the columns give the swap away: column 1 now holds 3
    // twice and column 2 holds 5 twice.
    EXPECT_FALSE(finishedRight(game.board));
}

TEST_F(Desk, BoardNumberChangesWithEveryOtherBoardAndOnlyThen) {
    int number = game.boardNumber();
    // Compares with the number last seen and then remembers the new one, so each expectation
    // covers just the steps since the previous call. Calling it twice in a row would answer false
    // the second time.
    const auto changedSince = [&] {
        const bool changed = game.boardNumber() != number;
        number = game.boardNumber();
        return changed;
    };
    game.toggleMark(3);
    place(1, 1, 5);
    game.thinkCommand();
    EXPECT_FALSE(changedSince()) << "gestures and Think keep the board";
    game.undoCommand();
    EXPECT_FALSE(changedSince()) << "an Undo within the board keeps it";

    platform.answers.push_back(Answer::Yes);
    game.resetCommand();
    EXPECT_TRUE(changedSince()) << "Reset";
    game.undoCommand();
    // What is checked is that the number differs from the one Reset gave, not that the earlier
    // number returns.
    EXPECT_TRUE(changedSince()) << "Undo of Reset brings the board before it back";

    platform.answers.push_back(Answer::No);
    game.resetCommand();
    EXPECT_FALSE(changedSince()) << "Reset answered No";

    EXPECT_TRUE(game.paste("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79").empty());
    EXPECT_TRUE(changedSince()) << "Paste";
    place(1, 3, 4);
    // Undo takes back the placed 4 and not the Paste before it, so the board is still the pasted
    // one.
    game.undoCommand();
    EXPECT_FALSE(changedSince()) << "Undo after a gesture on the pasted board";

    EXPECT_FALSE(game.paste("not a board").empty());
    EXPECT_FALSE(changedSince()) << "a failed Paste";

    test::writeBytes("board.qzl", test::startingSnapshot());
    game.openFile("board.qzl");
    EXPECT_TRUE(changedSince()) << "Open";
    game.openFile("missing.qzl");
    EXPECT_FALSE(changedSince()) << "a failed Open";
}

TEST_F(Desk, KeptBoardReadsBackAsWritten) {
    test::enterPuzzle(game, "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
    UserColours colours;
    colours.cycleMark(markOf(cell(1, 3), 4));
    // Cycled twice, this cell has colour 2 while the mark above has 1, so the file must keep the
    // colour itself and not just whether there is one.
    colours.cycleCell(cell(9, 9));
    colours.cycleCell(cell(9, 9));
    const std::string bytes = encodeKeptBoard(game.board, colours, 754'321);

    BoardState board;
    UserColours readColours;
    Millis clock = 0;
    ASSERT_TRUE(decodeKeptBoard(bytes, board, readColours, clock).empty());
    EXPECT_EQ(board, game.board.state());
    EXPECT_EQ(readColours, colours);
    EXPECT_EQ(clock, 754'321);
    EXPECT_TRUE(bytes.ends_with(encodeSnapshot(game.board))) << "the board as Save writes it";
}

TEST_F(Desk, DamagedOrForeignKeptBoardIsRefusedAndNothingIsApplied) {
    const std::string good = encodeKeptBoard(game.board, UserColours{}, 1'000);
    // The 8 is the length of the label with its blank, so this is the position of the first colour
    // digit.
    const std::size_t coloursAt = good.find("colours ") + 8;
    std::string badColour = good, shortColours = good, truncated = good;
    // Each damaged copy differs from the good one in a single respect: 7 lies beyond the highest
    // colour 4, one colour digit is missing, or the board at the end is cut short.
    badColour[coloursAt + 5] = '7';
    shortColours.erase(coloursAt, 1);
    truncated.resize(good.size() - 100);
    std::string badClock = good;
    // The clock's value is swapped for text of the same length that is not a number, so nothing
    // else in the file moves.
    badClock.replace(good.find("1000"), 4, "-1x0");

    // The plain starting snapshot is in the list because a file that Open accepts lacks the clock
    // and colours and must not pass for a kept board.
    for (const std::string& bytes : {std::string(), test::startingSnapshot(), badClock, badColour, shortColours, truncated}) {
        BoardState board;
        // The targets get values other than their defaults beforehand, so a decoder that fills
        // some of them before it finds the damage is caught.
        board.bigVisible[0] = true;
        const BoardState before = board;
        UserColours colours;
        colours.cells[3] = 2;
        Millis clock = 7;
        EXPECT_FALSE(decodeKeptBoard(bytes, board, colours, clock).empty()) << bytes.substr(0, 40);
        EXPECT_EQ(board, before);
        EXPECT_EQ(colours.cells[3], 2);
        EXPECT_EQ(clock, 7);
    }
}

}  // namespace
}  // namespace gw
