// SPDX-License-Identifier: GPL-3.0-or-later
// Think: singles, naked subsets, trials and the consistency check, on hand-made boards.
#include "testsupport.h"

#include <bit>

namespace gw {
namespace {

// Marks given as a digit string, e.g. "37" for marks 3 and 7.
std::uint16_t marksOf(std::string_view digits) {
    // Digit d sits at bit d - 1, so "37" gives 4 | 64 = 68. Repeated digits do no harm and an
    // empty string gives 0, but characters outside 1 to 9 must not be passed: '0' would shift by
    // -1.
    std::uint16_t mask = 0;
    for (char c : digits) mask |= std::uint16_t(1 << (c - '1'));
    return mask;
}

class SolverTest : public test::InScratchFolder {
protected:
    void setMarks(int k, std::string_view digits) {
        const std::uint16_t mask = marksOf(digits);
        for (int d = 1; d <= 9; ++d) {
            if (mask >> (d - 1) & 1)
                game.board.giveMarkItsDigit(markOf(k, d));
            else
                game.board.clearMark(markOf(k, d));
        }
    }
    // Shows a digit and nothing more: the cell keeps its marks, and its peers keep their marks of
    // that digit. This lets tests build boards that a placement by the solver would not leave.
    void solve(int k, int digit) {
        game.board.setBigText(k, digitText(digit));
        game.board.setBigVisible(k, true);
    }
    // Goes by presence, not visibility, so the hidden marks of a solved cell are listed, and by
    // position, so a mark with an odd text appears as its digit.
    std::string marksAt(int k) const {
        std::string s;
        for (int d = 1; d <= 9; ++d)
            if (game.board.markPresent(markOf(k, d))) s += char('0' + d);
        return s;
    }
    const Unit& row0() { return game.units.rows[0]; }
    // Cells are numbered quadrant by quadrant, so in row 0 the column equals the cell number only
    // up to 2: rowCell(3) is 9.
    int rowCell(int c) const { return cellAt(0, c); }

    test::ScriptedPlatform platform;
    Game game{platform};
    Solver& solver = game.solver();
};

// Subset search on one row: the marks of its nine cells before and after.
struct SubsetCase {
    const char* name;
    std::vector<std::string> before, after;
    std::vector<int> solved;  // positions of solved cells
    // kTrue if the search removed a mark, kFalse if it left the row as it was.
    Truth result;
};

void PrintTo(const SubsetCase& c, std::ostream* os) { *os << c.name; }

class Subsets : public SolverTest, public ::testing::WithParamInterface<SubsetCase> {};

TEST_P(Subsets, RowBeforeAndAfter) {
    const SubsetCase& c = GetParam();
    for (int p = 0; p < 9; ++p) setMarks(rowCell(p), c.before[std::size_t(p)]);
    for (int p : c.solved) solve(rowCell(p), 9);
    EXPECT_EQ(solver.findSubsets(row0()), c.result);
    for (int p = 0; p < 9; ++p) EXPECT_EQ(marksAt(rowCell(p)), c.after[std::size_t(p)]) << "position " << p;
    EXPECT_FALSE(std::filesystem::exists("autosave.qzl"));
}

const std::string all = "123456789";
// A subset is two to five cells that together hold exactly as many digits as there are cells;
// those digits then leave the row's other cells. In singleMarkJoinsAPair, "4" and "46" are two
// cells with two digits, so the rest lose 4 and 6. In pairThenTriple the pair 12 acts first, then
// 12, 12 and 5 form a triple that removes 5. In twoCellsOneDigit two cells hold one digit, so the
// counts differ and even the other 9s stay.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Subsets,
    ::testing::Values(
        SubsetCase{"pair37",
                   {"37", "37", all, all, all, all, all, all, all},
                   {"37", "37", "1245689", "1245689", "1245689", "1245689", "1245689", "1245689", "1245689"},
                   {},
                   kTrue},
        SubsetCase{"tripleWithoutPairs",
                   {"12", "23", "13", all, all, all, all, all, all},
                   {"12", "23", "13", "456789", "456789", "456789", "456789", "456789", "456789"},
                   {},
                   kTrue},
        SubsetCase{"singleMarkJoinsAPair",
                   {all, "4", all, "46", all, all, all, all, all},
                   {"1235789", "4", "1235789", "46", "1235789", "1235789", "1235789", "1235789", "1235789"},
                   {},
                   kTrue},
        SubsetCase{"pairThenTriple",
                   {"12", "12", "5", all, all, all, all, all, all},
                   {"12", "12", "5", "346789", "346789", "346789", "346789", "346789", "346789"},
                   {},
                   kTrue},
        SubsetCase{"emptyCellJoinsAPair",
                   {"", "28", all, all, all, all, all, all, all},
                   {"", "28", "1345679", "1345679", "1345679", "1345679", "1345679", "1345679", "1345679"},
                   {},
                   kTrue},
        SubsetCase{"solvedCellCountsWithItsHiddenMarks",
                   {"4", "46", all, all, "123456", all, all, all, all},
                   {"4", "46", "1235789", "1235789", "1235", "1235789", "1235789", "1235789", "1235789"},
                   {0, 4},
                   kTrue},
        SubsetCase{"quadrupleApartWithoutSmallerSubsets",
                   {"12", all, "23", all, "34", all, all, "14", all},
                   {"12", "56789", "23", "56789", "34", "56789", "56789", "14", "56789"},
                   {},
                   kTrue},
        SubsetCase{"quintupleWithACellOfFiveMarks",
                   {all, "12", all, "23", "34", all, "12345", all, "45"},
                   {"6789", "12", "6789", "23", "34", "6789", "12345", "6789", "45"},
                   {},
                   kTrue},
        SubsetCase{"twoCellsOneDigit",
                   {"9", "9", all, all, all, all, all, all, all},
                   {"9", "9", all, all, all, all, all, all, all},
                   {},
                   kFalse},
        SubsetCase{"startingBoard", {all, all, all, all, all, all, all, all, all},
                   {all, all, all, all, all, all, all, all, all}, {}, kFalse}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SolverTest, CheckUnitFindsDuplicatesEmptyCellsAndNonDigits) {
    EXPECT_EQ(solver.checkBoard(), kTrue);
    game.board.setBigText(cellAt(8, 8), "3");  // a hidden digit takes no part
    setMarks(cellAt(8, 8), "3");               // a single mark counts, even a placed digit
    solve(cellAt(8, 0), 3);
    EXPECT_EQ(solver.checkBoard(), kTrue);
    game.board.setMarkText(markOf(cellAt(8, 7), 1), "x");  // an odd text still counts as a mark
    for (int d = 2; d <= 9; ++d) game.board.clearMark(markOf(cellAt(8, 7), d));
    EXPECT_EQ(solver.checkBoard(), kTrue);

    struct Case { const char* name; std::function<void()> spoil; };
    // Each duplicate rests on one kind of unit: (4,1) and (4,8) share only a row, (0,4) and (7,4)
    // only a column, (3,3) and (5,5) only a quadrant. In the last three cases solve() runs first,
    // because it would write over the spoiled text.
    const Case cases[] = {
        {"same digit twice in a row", [&] { solve(cellAt(4, 1), 7), solve(cellAt(4, 8), 7); }},
        {"same digit twice in a column", [&] { solve(cellAt(0, 4), 2), solve(cellAt(7, 4), 2); }},
        {"same digit twice in a quadrant", [&] { solve(cellAt(3, 3), 6), solve(cellAt(5, 5), 6); }},
        {"unsolved cell without marks", [&] { setMarks(cellAt(2, 2), ""); }},
        {"solved cell without a digit", [&] { solve(cellAt(1, 1), 1), game.board.setBigText(cellAt(1, 1), ""); }},
        {"solved cell with a letter", [&] { solve(cellAt(1, 1), 1), game.board.setBigText(cellAt(1, 1), "x"); }},
        {"solved cell with zero", [&] { solve(cellAt(1, 1), 1), game.board.setBigText(cellAt(1, 1), "0"); }},
    };
    const BoardState good = game.board.state();
    for (const Case& c : cases) {
        // Faults would otherwise add up, and after the first case checkBoard would return kFalse
        // whatever the later ones did.
        game.board.restore(good);
        c.spoil();
        EXPECT_EQ(solver.checkBoard(), kFalse) << c.name;
    }
}

TEST_F(SolverTest, StartingBoardTriesEveryCellAndChangesNothing) {
    // Looks at the overlay while Think runs; the count of one repaint below proves that this
    // callback was called.
    platform.onRepaint = [&] {
        EXPECT_TRUE(game.overlay.label1Visible && game.overlay.label1Opaque && game.overlay.label2Visible);
    };
    const BoardState before = game.board.state();
    EXPECT_EQ(game.thinkCommand().think->verdict, kValid);
    // One call for each cell, though with nine marks none has the two that a trial needs; as the
    // round changed nothing, no second one follows.
    EXPECT_EQ(solver.counters.postulateCalls, 81);
    EXPECT_EQ(game.board.state(), before);
    EXPECT_EQ(platform.repaints, 1);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(game.overlay.label1Visible || game.overlay.label1Opaque || game.overlay.label2Visible);
    EXPECT_EQ(game.thinking(), 0);
    EXPECT_EQ(game.postulating(), 0);
    EXPECT_TRUE(game.undoEnabled);
    // autosave.qzl holds the board from before the run; postulation.qzl is rewritten by
    // postulate() even for cells it does not try.
    EXPECT_EQ(test::readBytes("autosave.qzl"), test::startingSnapshot());
    EXPECT_EQ(test::readBytes("postulation.qzl"), test::startingSnapshot());
}

TEST_F(SolverTest, HiddenSingleBeatsItsCellsOtherMarks) {
    // Digit 4 can go only in row 0, column 0, although that cell keeps all its marks.
    for (int c = 1; c < 9; ++c) game.board.clearMark(markOf(rowCell(c), 4));
    // Passes of singles and subsets, no trials.
    EXPECT_EQ(SolverProbe::deduce(solver), kValid);
    EXPECT_TRUE(game.board.bigVisible(0));
    EXPECT_EQ(game.board.bigText(0), "4");
}

TEST_F(SolverTest, OddMarkTextCountsForNakedButNotHiddenSingles) {
    // Cell 0 holds only an odd text on its mark 2: a naked single of 2, placed as "2".
    setMarks(0, "");
    // The digit placed comes from the mark's position in the cell, so "z" on mark 2 yields "2".
    game.board.setMarkText(markOf(0, 2), "z");
    EXPECT_EQ(SolverProbe::deduce(solver), kValid);
    EXPECT_EQ(game.board.bigText(0), "2");
}

TEST_F(SolverTest, InvalidBoardsAreReportedAndKeepThePassesChanges) {
    struct Case { const char* name; std::function<void()> make; };
    const Case cases[] = {
        {"unsolved cell without marks", [&] { setMarks(cellAt(4, 4), ""); }},
        {"same digit twice in a row", [&] { solve(cellAt(4, 1), 7), solve(cellAt(4, 8), 7); }},
        {"lone mark of a digit placed in the row",
         [&] { solve(cellAt(6, 0), 5), setMarks(cellAt(6, 8), "5"); }},
    };
    for (const Case& c : cases) {
        game.resetBoard();
        platform.messages.clear();
        c.make();
        EXPECT_EQ(game.thinkCommand().think->verdict, kInvalid) << c.name;
        EXPECT_EQ(platform.messages,
                  (std::vector<test::ScriptedPlatform::Message>{{"Gridwinkle", "Something has gone horribly wrong"}}));
        EXPECT_EQ(game.thinking(), 0);
        EXPECT_FALSE(game.overlay.label1Visible || game.overlay.label2Visible);
    }
    // The lone 5 was placed by the pass before the check failed.
    EXPECT_TRUE(game.board.bigVisible(cellAt(6, 8)));
}

// Tests postulate() on a cell with two marks. It saves the board and tries the lower digit; a
// contradiction places the higher one at once. Otherwise it returns to the saved board and tries
// the higher, where a contradiction places the lower. If neither fails, the board is put back and
// the result is kFalse. What a trial deduced is not kept, so the expected boards differ from the
// start by one placement alone.
class Postulation : public SolverTest {
protected:
    // Row 0: cell X = (0,0) with marks `x`, Y = (0,1) and Z = (0,2) with `yz`.
    void layout(std::string_view x, std::string_view yz) {
        setMarks(rowCell(0), x);
        setMarks(rowCell(1), yz);
        setMarks(rowCell(2), yz);
        // Needed because postulate() is called directly here, without the Think run that would set
        // the flags.
        SolverProbe::setFlags(solver, -1, 0);  // as inside a Think run
    }
    // `start` with `digit` placed in X, written out rather than placed: X shows the digit
    // over its hidden marks, and X's twenty peers lose their mark of that digit.
    static BoardState placedOn(const BoardState& start, int digit) {
        static_assert(cellAt(0, 0) == 0);
        // The list holds for cell 0 under quadrant numbering: 1 to 8 are its quadrant, 9 to 11 and
        // 18 to 20 the rest of row 0, and 27, 30, 33, 54, 57 and 60 the rest of column 0.
        constexpr int peersOfCell0[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 20, 27, 30, 33, 54, 57, 60};
        Board expected;
        expected.restore(start);
        expected.setBigText(0, digitText(digit));
        expected.setBigVisible(0, true);
        for (const int k : peersOfCell0) expected.clearMark(markOf(k, digit));
        return expected.state();
    }
};

TEST_F(Postulation, LowerDigitContradictedPlacesTheHigher) {
    layout("38", "35");  // 3 leaves Y and Z with only 5
    const BoardState start = game.board.state();
    EXPECT_EQ(solver.postulate(row0()[0]), kTrue);
    EXPECT_EQ(game.board.state(), placedOn(start, 8));
    EXPECT_EQ(game.postulating(), 0);
    EXPECT_EQ(game.thinking(), -1);
}

TEST_F(Postulation, HigherDigitContradictedPlacesTheLowerFromTheSavedBoard) {
    // A 3 in X leaves Y and Z as a pair 58 and nothing fails; an 8 leaves both with only 5, so 3
    // is placed.
    layout("38", "58");
    const BoardState start = game.board.state();
    EXPECT_EQ(solver.postulate(row0()[0]), kTrue);
    EXPECT_EQ(game.board.state(), placedOn(start, 3));
    EXPECT_EQ(solver.counters.postulationReads, 2);
}

TEST_F(Postulation, NoContradictionLeavesTheBoardExactly) {
    layout("38", "1234567");
    const BoardState start = game.board.state();
    EXPECT_EQ(solver.postulate(row0()[0]), kFalse);
    EXPECT_EQ(game.board.state(), start);
}

TEST_F(Postulation, BothContradictedPlacesTheHigherUntried) {
    layout("38", "3");  // 3 empties Y; 8 would empty nothing, but it is placed untried
    setMarks(rowCell(2), all);
    // An 8 in X takes the only mark from (0,3) and (0,4), so both digits of X lead to a
    // contradiction. The expected board has these two cells empty, which shows that no trial of 8
    // is made once 3 has failed.
    setMarks(rowCell(3), "8");
    setMarks(rowCell(4), "8");
    const BoardState start = game.board.state();
    EXPECT_EQ(solver.postulate(row0()[0]), kTrue);
    EXPECT_EQ(game.board.state(), placedOn(start, 8));
}

TEST_F(Postulation, NotTwoMarksChangesNothingButRewritesTheTrialFile) {
    for (const char* marks : {"3", "358"}) {
        layout(marks, all);
        test::writeBytes("postulation.qzl", "old");
        const BoardState start = game.board.state();
        EXPECT_EQ(solver.postulate(row0()[0]), kFalse);
        EXPECT_EQ(game.board.state(), start);
        EXPECT_EQ(test::readBytes("postulation.qzl"), encodeSnapshot(game.board));
        EXPECT_EQ(game.postulating(), 0);
    }
}

TEST_F(Postulation, TrialsResumeFromMemoryWhenTheFileCannotBeWritten) {
    // A folder of that name blocks the file. The layout is the one that needs the board restored
    // after both trials, so a lost save would show in the result.
    std::filesystem::create_directory("postulation.qzl");
    layout("38", "58");
    const BoardState start = game.board.state();
    EXPECT_EQ(solver.postulate(row0()[0]), kTrue);
    EXPECT_EQ(game.board.state(), placedOn(start, 3));
}

TEST_F(SolverTest, OneUndoTakesBackAWholeRun) {
    test::enterPuzzle(game, "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....");
    const BoardState before = game.board.state();
    EXPECT_EQ(game.thinkCommand().think->verdict, kValid);
    // The puzzle has to need trials, so that undo is tested across their restores as well as the
    // plain passes.
    EXPECT_GT(solver.counters.postulateCalls, 0);
    EXPECT_EQ(test::placedDigits(game).find('.'), std::string::npos);
    game.undoCommand();
    EXPECT_EQ(game.board.state(), before);
    EXPECT_FALSE(game.undoEnabled);
}

// Think out of sight: a solver on a copy of the board, its trials in memory, must reach
// what the window's Think reaches, and leave the window's board and every file alone.
TEST_F(SolverTest, ARunOnACopyWithTrialsInMemoryMatchesTheWindowsRun) {
    for (const char* puzzle : {"48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....",
                               "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4.."}) {
        game.resetBoard();
        test::enterPuzzle(game, puzzle);
        // Entering the puzzle or the previous round may have left these files, and the check below
        // must see only what the quiet run writes.
        std::filesystem::remove("autosave.qzl");
        std::filesystem::remove("postulation.qzl");
        const BoardState before = game.board.state();

        Board copy = game.board;
        QuietSolverHost host;
        Solver quiet(copy, host);
        const std::string_view verdict = quiet.think();
        EXPECT_EQ(game.board.state(), before);
        EXPECT_FALSE(std::filesystem::exists("autosave.qzl") || std::filesystem::exists("postulation.qzl"));

        // The game's solver lives through both puzzles and its counters keep adding up, while
        // quiet starts anew each round, so only the difference can be compared.
        const long calls = solver.counters.postulateCalls;
        EXPECT_EQ(game.thinkCommand().think->verdict, verdict);
        EXPECT_EQ(copy.state(), game.board.state());
        EXPECT_EQ(quiet.counters.postulateCalls, solver.counters.postulateCalls - calls);
        EXPECT_GT(quiet.counters.postulationReads, 0);
        EXPECT_EQ(quiet.thinking(), 0);
    }
}

}  // namespace
}  // namespace gw
