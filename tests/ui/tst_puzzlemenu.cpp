// SPDX-License-Identifier: GPL-3.0-or-later
// The Puzzle menu in the window: a new puzzle made beside the event loop and taken back
// by one Undo, Escape stopping it with the board untouched, and Rate's words.
#include "formats/puzzletext.h"
#include "game/game.h"
#include "grade/grade.h"
#include "support/scriptedplatform.h"
#include "ui/mainwindow.h"
#include "ui/printpuzzles.h"
#include "uitest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>

namespace {

// Top95's first: subsets.
const std::string kPuzzle = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// Expects '.' for an empty cell, as placedDigits and kPuzzle write it; other characters count as
// givens.
int givens(const std::string& digits) { return int(std::count_if(digits.begin(), digits.end(), [](char c) { return c != '.'; })); }

}  // namespace

// Making a puzzle goes on after the menu item has returned, so those tests wait on makingPuzzle()
// with the event loop running. Rating and printing are finished when their call returns, and are
// checked directly. The two printing tests are defined below QTEST_MAIN.
class TestPuzzleMenu : public QObject {
    Q_OBJECT

    uitest::ScratchFolder scratch_;
    std::unique_ptr<gw::test::ScriptedPlatform> platform_;
    std::unique_ptr<MainWindow> window_;

    gw::Game& game() { return window_->game(); }
    QAction* item(const char* name) { return window_->findChild<QAction*>(QString::fromLatin1(name)); }

private slots:
    void init();
    void cleanup();

    void menuBetweenEditAndView();
    void newPuzzleThenUndo_data();
    void newPuzzleThenUndo();
    void escapeStopsTheSearchAndLeavesTheBoard();
    void rateTellsTheGradeAndWhatItTook();
    void printPuzzlesSavesAPdf_data();
    void printPuzzlesSavesAPdf();
    void printPuzzlesCancelledWritesNothing();
};

void TestPuzzleMenu::init() {
    platform_ = std::make_unique<gw::test::ScriptedPlatform>();
    window_ = std::make_unique<MainWindow>(platform_.get());
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestPuzzleMenu::cleanup() {
    // Checked before the platform is destroyed, and the window goes before the platform it points
    // to.
    QVERIFY2(!platform_->unexpected, "a question or file dialog that the test did not script");
    window_.reset();
    platform_.reset();
    // The override cursor belongs to the application, not to the window, so one left behind would
    // carry over into the next test.
    QVERIFY(!QApplication::overrideCursor());
}

void TestPuzzleMenu::menuBetweenEditAndView() {
    auto* puzzle = window_->findChild<QMenu*>(QStringLiteral("PuzzleMenu"));
    QVERIFY(puzzle);
    // Counted from 0, so this is the third menu in the bar.
    QCOMPARE(window_->menuBar()->actions()[2]->menu(), puzzle);
    QStringList items;
    for (QAction* a : puzzle->actions()) items << a->text();
    // The '&' is part of text(), so the access keys are pinned along with the words and the order.
    // A separator would show up as an empty string.
    QCOMPARE(items, QStringList({"&New Puzzle", "&Rate", "Read P&icture...", "Print &Puzzles..."}));
    items.clear();
    // The object names are checked too, because item() finds the actions by them.
    for (QAction* a : window_->findChild<QMenu*>(QStringLiteral("NewPuzzleMenu"))->actions())
        items << a->objectName() + ' ' + a->text();
    QCOMPARE(items, QStringList({"NewEasyMenu &Easy", "NewMediumMenu &Medium", "NewHardMenu &Hard", "NewExpertMenu E&xpert",
                                 "NewExtremeMenu Ex&treme"}));
}

void TestPuzzleMenu::newPuzzleThenUndo_data() {
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("level");
    QTest::newRow("easy") << "NewEasyMenu" << "New easy puzzle: score " << int(gw::ladder::Level::Easy);
    QTest::newRow("medium") << "NewMediumMenu" << "New medium puzzle: score " << int(gw::ladder::Level::Medium);
    QTest::newRow("hard") << "NewHardMenu" << "New hard puzzle: score " << int(gw::ladder::Level::Hard);
}

void TestPuzzleMenu::newPuzzleThenUndo() {
    QFETCH(QString, itemName);
    QFETCH(QString, words);
    QFETCH(int, level);
    // Gives Undo a filled board to bring back, which could not be mistaken for a blank one.
    uitest::enterPuzzle(game(), kPuzzle);
    const gw::BoardState before = game().board.state();
    item(qPrintable(itemName))->trigger();
    // The macro keeps the event loop running, which the finished search needs to reach the window.
    // The status is waited for separately, so the order in which the two change does not matter.
    QTRY_VERIFY_WITH_TIMEOUT(!window_->makingPuzzle(), 20000);
    QTRY_VERIFY(window_->status().startsWith(words));

    const std::string made = uitest::placedDigits(game());
    // The count is taken from the board itself: 55 dots among the 81 cells would have to read ",
    // 26 givens".
    QVERIFY(window_->status().endsWith(", " + QString::number(givens(made)) + " givens"));
    gw::Puzzle puzzle;
    QVERIFY(gw::parsePuzzleString(made, puzzle));
    // Solves the puzzle on the board afresh, so its level is confirmed apart from the words in the
    // status.
    const std::optional<gw::ladder::Path> path = gw::ladder::solvePath(gw::ladder::gridOfPuzzle(puzzle));
    QCOMPARE(int(path->result), int(gw::ladder::Result::Solved));
    QCOMPARE(int(path->level()), level);
    QVERIFY(item("UndoMenu")->isEnabled());

    item("UndoMenu")->trigger();
    QVERIFY(game().board.state() == before);
}

void TestPuzzleMenu::escapeStopsTheSearchAndLeavesTheBoard() {
    // A search that goes on until it is told to stop, so that Escape surely comes first.
    std::atomic<bool> started{false};
    // The maker blocks until `cancel` is set, while Escape is sent from the test's own thread, so
    // the two must run on different threads. That is why `started` is atomic. Returning nullopt
    // means that no puzzle was made.
    window_->setPuzzleMaker([&](gw::Difficulty, const std::atomic<bool>* cancel) -> std::optional<gw::NewPuzzle> {
        started = true;
        while (!cancel->load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return std::nullopt;
    });
    uitest::enterPuzzle(game(), kPuzzle);
    const gw::BoardState before = game().board.state();
    item("NewHardMenu")->trigger();
    // Without this wait Escape could come before the search had begun, and stopping a running one
    // would go untested.
    QTRY_VERIFY(started.load());
    QVERIFY(window_->makingPuzzle());
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // The window goes on meanwhile: a click takes a mark out.
    const int m = uitest::mark(1, 2, 1);
    QVERIFY(game().board.markPresent(m));
    uitest::click(window_->boardView(), uitest::markCentre(game(), m));
    QVERIFY(!game().board.markPresent(m));
    // Puts the mark back, so that the comparison after Escape shows the effect of Escape alone.
    game().toggleMark(gw::Index(m));
    QVERIFY(game().board.state() == before);

    QTest::keyClick(window_->boardView(), Qt::Key_Escape);
    QTRY_VERIFY(!window_->makingPuzzle());
    QCOMPARE(window_->status(), QString("New puzzle cancelled"));
    QVERIFY(game().board.state() == before);
    QVERIFY(!QApplication::overrideCursor());

    // Escape clears a highlight again.
    window_->highlightDigit(4);
    QTest::keyClick(window_->boardView(), Qt::Key_Escape);
    QCOMPARE(window_->highlightedDigit(), 0);
}

void TestPuzzleMenu::rateTellsTheGradeAndWhatItTook() {
    // The board is still blank here, so many solutions fit it.
    item("RateMenu")->trigger();
    QCOMPARE(window_->status(), QString("Grade several: the placed digits have more than one solution"));
    uitest::enterPuzzle(game(), kPuzzle);
    const gw::BoardState before = game().board.state();
    // The ladder's level, score and hardest technique follow the grade.
    gw::Puzzle puzzle;
    QVERIFY(gw::parsePuzzleString(kPuzzle, puzzle));
    // Level, score and technique are worked out with the ladder's own functions, while the counts
    // before them are fixed. Those can be checked by hand: kPuzzle has 17 givens, leaving 81 - 17
    // = 64 cells, and 48 hidden plus 16 naked singles fill 64.
    const std::optional<gw::ladder::Path> path = gw::ladder::solvePath(gw::ladder::gridOfPuzzle(puzzle));
    const QString rated = QStringLiteral("Grade subsets: 48 hidden singles, 16 naked singles, 19 subsets, 0 trials; level %1, score %2, hardest technique %3")
                              .arg(QString::fromLatin1(gw::ladder::levelName(path->level())))
                              .arg(path->score, 0, 'f', 1)
                              .arg(QString::fromStdString(gw::ladder::techniqueWords(path->hardest).english()));
    item("RateMenu")->trigger();
    QCOMPARE(window_->status(), rated);
    QVERIFY(game().board.state() == before);
    // The placed digits alone: marks taken out do not change the grade.
    game().toggleMark(gw::Index(uitest::mark(1, 2, 1)));
    item("RateMenu")->trigger();
    QCOMPARE(window_->status(), rated);
}

// The generated code needs just the class's declarations, so test functions may still be defined
// after it.
QTEST_MAIN(TestPuzzleMenu)
#include "tst_puzzlemenu.moc"

// Print Puzzles' Save PDF writes the sheet asked for and says so, and
// a file dialog closed without a name writes nothing.
void TestPuzzleMenu::printPuzzlesSavesAPdf_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("status");
    // Two to a page, 5 puzzles take 3 pages, and the answers add a fourth. In the next row a
    // single puzzle without answers fits on 1.
    QTest::newRow("saved") << QStringLiteral("sheet.pdf") << 5 << true << QStringLiteral("Saved sheet.pdf: 5 puzzles on 4 pages");
    QTest::newRow("one") << QStringLiteral("sheet.pdf") << 1 << false << QStringLiteral("Saved sheet.pdf: 1 puzzle on 1 page");
    QTest::newRow("no name chosen") << QString() << 5 << true << QStringLiteral("Print Puzzles cancelled");
}

void TestPuzzleMenu::printPuzzlesSavesAPdf() {
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(bool, answers);
    QFETCH(QString, status);
    QVERIFY(item("PrintPuzzlesMenu"));
    PrintPuzzlesHooks hooks;
    // printPuzzles returns when the dialog is done with, so the hook has to fill it in and press
    // the button from inside. The other hook takes the place of the file dialog.
    hooks.dialogShown = [&](PrintPuzzlesDialog& dialog) {
        dialog.findChild<QSpinBox*>(QStringLiteral("SheetCount"))->setValue(count);
        dialog.findChild<QComboBox*>(QStringLiteral("SheetPerPage"))->setCurrentIndex(1);  // 2 a page
        dialog.findChild<QCheckBox*>(QStringLiteral("SheetAnswers"))->setChecked(answers);
        dialog.findChild<QPushButton*>(QStringLiteral("SheetSavePdf"))->click();
    };
    hooks.chooseFile = [&] { return name; };
    printPuzzles(*window_, hooks);
    QCOMPARE(window_->status(), status);
    // The name has no folder, so the file is in the working directory.
    QFile pdf(QStringLiteral("sheet.pdf"));
    // With no name chosen this checks that nothing was written.
    QCOMPARE(pdf.exists(), !name.isEmpty());
    if (name.isEmpty()) return;
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF-"));
    // Removed so that the row without a name does not find a file left by an earlier one. remove()
    // closes the file first.
    pdf.remove();
}

// Cancel in the progress box stops a long search (a hundred extreme puzzles): no file,
// the window usable again, the cursor back.
void TestPuzzleMenu::printPuzzlesCancelledWritesNothing() {
    PrintPuzzlesHooks hooks;
    hooks.dialogShown = [](PrintPuzzlesDialog& dialog) {
        // Counted from 0, so this is the fifth level.
        dialog.findChild<QComboBox*>(QStringLiteral("SheetLevel"))->setCurrentIndex(4);
        dialog.findChild<QSpinBox*>(QStringLiteral("SheetCount"))->setValue(100);
        dialog.findChild<QPushButton*>(QStringLiteral("SheetSavePdf"))->click();
    };
    hooks.chooseFile = [] { return QStringLiteral("cancelled.pdf"); };
    // Declared before the timer, whose slot writes to it, so it outlives the timer.
    bool sawBusyWindow = false;
    QTimer press;
    // printPuzzles does not return until it is finished, so Cancel has to come from a timer that
    // fires while it runs. It looks every 100 ms and does nothing until the progress box exists.
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (auto* progress = window_->findChild<QProgressDialog*>(QStringLiteral("SheetProgress"))) {
            // Taken before cancel(), while the menu bar is disabled and the busy cursor set;
            // afterwards both are restored.
            sawBusyWindow = !window_->menuBar()->isEnabled() && QApplication::overrideCursor();
            progress->cancel();
        }
    });
    press.start(100);
    const auto started = std::chrono::steady_clock::now();
    printPuzzles(*window_, hooks);
    // A generous limit that shows the search was broken off and did not run through all 100
    // puzzles.
    QVERIFY(std::chrono::steady_clock::now() - started < std::chrono::seconds(30));
    QVERIFY(sawBusyWindow);
    // The same words as when the file dialog is closed without a name.
    QCOMPARE(window_->status(), QStringLiteral("Print Puzzles cancelled"));
    QVERIFY(!QFile::exists(QStringLiteral("cancelled.pdf")));
    QVERIFY(window_->menuBar()->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}
