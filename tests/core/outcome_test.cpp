// SPDX-License-Identifier: GPL-3.0-or-later
// What each command and gesture answers: whether the board changed and the status line's
// words, with highlights where a command makes them.
#include "core/testsupport.h"
#include "game/game.h"

#include <gtest/gtest.h>

#include <functional>

namespace gw {
namespace {

// 30 givens, which leaves 51 cells for Think to fill.
constexpr std::string_view kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

class Outcomes : public test::InScratchFolder {};

TEST_F(Outcomes, EachCommandSaysWhatItDid) {
    const Index r1c1 = cellAt(0, 0), m5 = markOf(r1c1, 5);
    // One command and its expected answer. The outcome of the preparing step is not looked at;
    // only that of the command is compared.
    struct Case {
        const char* name;
        std::function<void(Game&, test::ScriptedPlatform&)> before;
        std::function<Outcome(Game&)> command;
        bool changed;
        std::string words;  // empty: the status line is left as it was
    };
    const auto nothing = [](Game&, test::ScriptedPlatform&) {};
    // Puts 5 in r1c1, which hides that cell's marks, empties the 5 in its 20 peers and gives Undo
    // something to take back.
    const auto placed = [&](Game& g, test::ScriptedPlatform&) { g.doubleClickMark(m5); };
    // Cancelled and failed commands alike answer with no words. Files are named without their
    // folder: out/board.png is reported as board.png. The count of 60 marks for digit 5 is 81
    // cells less the placed cell and its 20 peers.
    const Case cases[] = {
        {"click on a present mark", nothing, [&](Game& g) { return g.toggleMark(m5); }, true, "Mark 5 taken out of r1c1"},
        {"click on an empty mark", [&](Game& g, auto&) { g.toggleMark(m5); },
         [&](Game& g) { return g.toggleMark(m5); }, true, "Mark 5 put back in r1c1"},
        {"double-click", nothing, [&](Game& g) { return g.doubleClickMark(m5); }, true, "5 placed in r1c1"},
        {"double-click on a hidden mark", placed, [&](Game& g) { return g.doubleClickMark(markOf(r1c1, 3)); }, false, ""},
        {"double-click on a placed digit", placed, [&](Game& g) { return g.unplaceCell(r1c1); }, true,
         "5 taken back from r1c1"},
        {"undo", placed, [](Game& g) { return g.undoCommand(); }, true, "The last change is undone"},
        {"reset answered No", placed, [](Game& g) { return g.resetCommand(); }, false, ""},
        {"reset answered Yes", [&](Game& g, auto& p) { placed(g, p); p.answers = {Answer::Yes}; },
         [](Game& g) { return g.resetCommand(); }, true, "The board is reset"},
        {"think that changes nothing", nothing, [](Game& g) { return g.thinkCommand(); }, false,
         "Think placed 0 digits, removed 0 marks and made 0 trials; Think is stuck with 0 of 81 cells solved."},
        {"open cancelled", nothing, [](Game& g) { return g.openCommand(); }, false, ""},
        {"open", [](Game&, auto& p) { test::writeBytes("puzzle.txt", kPuzzle); p.choose("./puzzle.txt"); },
         [](Game& g) { return g.openCommand(); }, true, "Opened puzzle.txt"},
        {"open of a missing file", [](Game&, auto& p) { p.choose("missing.qzl"); },
         [](Game& g) { return g.openCommand(); }, false, ""},
        {"save", [](Game&, auto& p) { p.choose("saved.qzl"); }, [](Game& g) { return g.saveCommand(); }, false,
         "Saved saved.qzl"},
        {"save cancelled", nothing, [](Game& g) { return g.saveCommand(); }, false, ""},
        {"print", [](Game&, auto& p) { p.answers = {Answer::Yes}; }, [](Game& g) { return g.printCommand(); }, false,
         "Printed the board"},
        {"print without marks", [](Game&, auto& p) { p.answers = {Answer::No}; },
         [](Game& g) { return g.printCommand(); }, false, "Printed the board without its marks"},
        {"print cancelled", [](Game&, auto& p) { p.answers = {Answer::Cancel}; },
         [](Game& g) { return g.printCommand(); }, false, ""},
        {"print failed", [](Game&, auto& p) { p.answers = {Answer::Yes}; p.printError = "no paper"; },
         [](Game& g) { return g.printCommand(); }, false, ""},
        {"export", [](Game&, auto& p) { p.answers = {Answer::Yes}; p.choose("out/board.png"); },
         [](Game& g) { return g.exportCommand(); }, false, "Exported board.png"},
        {"export cancelled", [](Game&, auto& p) { p.answers = {Answer::Yes}; },
         [](Game& g) { return g.exportCommand(); }, false, ""},
        {"copy", nothing, [](Game& g) { return g.copyCommand(); }, false, "The board is copied"},
        {"paste", [](Game&, auto& p) { p.clipboard = std::string(kPuzzle); }, [](Game& g) { return g.pasteCommand(); },
         true, "A board is pasted"},
        {"paste without text", nothing, [](Game& g) { return g.pasteCommand(); }, false, ""},
        {"exit answered No", [](Game&, auto& p) { p.answers = {Answer::No}; }, [](Game& g) { return g.exitCommand(); },
         false, ""},
        {"check", placed, [](Game& g) { return g.checkCommand(); }, false,
         "solutions: several; with marks: several; ok"},
        {"highlight a digit", placed, [](Game& g) { return g.highlightDigit(5); }, false,
         "Digit 5: placed in 1 cells, shown by 60 marks"},
        {"no highlight", nothing, [](Game& g) { return g.highlightDigit(0); }, false, "No highlight"},
    };
    // Each case has its own platform and game, but all share one scratch folder. Files from
    // earlier cases stay there, so no case may create missing.qzl.
    for (const Case& c : cases) {
        test::ScriptedPlatform platform;
        // Answers questions for which a case has scripted nothing; the case of a reset answered No
        // relies on it.
        platform.unscripted = Answer::No;
        Game game(platform);
        // The preparing step gets the platform too, as scripted answers, chosen paths and
        // clipboard text have to be in place before the command asks for them.
        c.before(game, platform);
        const Outcome outcome = c.command(game);
        // The flag and the words are checked separately because they are independent: saving or
        // copying has something to say although the board stays the same.
        EXPECT_EQ(outcome.changed, c.changed) << c.name;
        EXPECT_EQ(outcome.english(), c.words) << c.name;
    }
}

// Think answers with its verdict and tally; Hint and Check with their highlights, which
// come from the same finding as their words.
TEST_F(Outcomes, ThinkHintAndCheckAnswerWithTheirFindings) {
    test::ScriptedPlatform platform;
    Game game(platform);
    test::enterPuzzle(game, kPuzzle);
    const Outcome hint = game.hintCommand();
    ASSERT_EQ(hint.marks.size(), 1u);
    EXPECT_EQ(hint.marks.front().tint, Tint::Hint);
    // The words must name the cell of the tinted mark. A cell name such as r1c1 has four
    // characters, and the blank and equals sign make six.
    EXPECT_EQ(hint.english().substr(0, 6), cellName(cellOfMark(hint.marks.front().index)) + " =");

    const Outcome think = game.thinkCommand();
    ASSERT_TRUE(think.think.has_value());
    EXPECT_EQ(think.think->verdict, kValid);
    // All 51 open cells count as Think's work, which also shows that the hint before it only
    // pointed at a digit and did not place it.
    EXPECT_EQ(think.think->tally.digitsPlaced, 81 - 30);
    EXPECT_TRUE(think.changed);
    EXPECT_EQ(think.english(), "Think placed 51 digits, removed 0 marks and made 0 trials; the board is solved.");

    // Two 5s in row 1: the row is at fault, in the words and on the board alike.
    Game spoilt(platform);
    spoilt.doubleClickMark(markOf(cellAt(0, 0), 5));
    // The first 5 has emptied this cell's mark 5, but a double-click places from an empty mark
    // too, which is how a user can bring about a clash.
    spoilt.doubleClickMark(markOf(cellAt(0, 8), 5));
    const Outcome fault = spoilt.hintCommand();
    EXPECT_EQ(fault.english(), "inconsistent: row 1 holds 5 twice, in r1c1 and r1c9");
    std::vector<Tinted> row1;
    // Collected in the order of the row table, since the comparison below depends on order. Only
    // the two cells with a big digit qualify; the open cells are tinted through their marks
    // instead.
    for (const Cell cell : unitTables().rows[0])
        if (spoilt.board.bigVisible(cell.k)) row1.push_back({cell.k, Tint::Problem});
    EXPECT_EQ(fault.cells, row1);
    // 63 marks, the emptied 5s of those cells included.
    EXPECT_EQ(fault.marks.size(), 7u * 9u);  // the row's seven open cells, every mark

    const Outcome check = spoilt.checkCommand();
    EXPECT_EQ(check.english(), "solutions: none; with marks: none; clash r1c1 r1c9 5; mistake");
    // Check tints just the two clashing cells, the same two that its words name.
    EXPECT_EQ(check.cells, (std::vector<Tinted>{{cellAt(0, 0), Tint::Problem}, {cellAt(0, 8), Tint::Problem}}));
}

}  // namespace
}  // namespace gw
