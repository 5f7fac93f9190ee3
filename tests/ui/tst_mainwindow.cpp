// SPDX-License-Identifier: GPL-3.0-or-later
// The window over the core: its menu, and every gesture and command reaching the core
// through the real widget and the real menu items, with a scripted platform.
#include "game/game.h"
#include "ui/boardview.h"
#include "ui/mainwindow.h"
#include "uitest.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using uitest::bigCentre;
using uitest::doubleClick;
using uitest::markCentre;

namespace {

// Kaggle sample, first puzzle: singles alone solve it.
const std::string kPuzzle = "..43..2.9..5..9..1.7..6..43..6..2.8719...74...5..83...6.....1.5..35.869..4291.3..";
// The digits row by row from the top left, as in the puzzle string, where a dot is an empty cell.
const std::string kSolution = "864371259325849761971265843436192587198657432257483916689734125713528694542916378";

}  // namespace

// Every test function gets a new window and platform from init, drives the real widget or menu,
// and then checks the core's board and what the scripted platform recorded. Answers and file
// choices must be queued on the platform before the command that asks for them, because cleanup
// fails a test in which an unscripted question came up. The scratch folder is shared by all the
// tests of the class, so a file written by one can still be there in the next.
class TestMainWindow : public QObject {
    Q_OBJECT

    uitest::ScratchFolder scratch_;
    // Must outlive window_, which holds a raw pointer to it; the order of declaration and the
    // order in cleanup both see to that.
    std::unique_ptr<gw::test::ScriptedPlatform> platform_;
    std::unique_ptr<MainWindow> window_;

    gw::Game& game() { return window_->game(); }
    BoardView* view() { return window_->boardView(); }
    QAction* item(const char* name) { return window_->findChild<QAction*>(QString::fromLatin1(name)); }
    // Reads the menu item and not the game's own flag, so it also shows that the window passes the
    // flag on.
    bool undoAvailable() { return item("UndoMenu")->isEnabled(); }
    // Sends the keys to the window, where the menu shortcuts pick them up.
    void press(QKeyCombination keys) { QTest::keyClick(window_.get(), keys.key(), keys.keyboardModifiers()); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }  // no remembered zoom of the user's
    void init();
    void cleanup();

    void windowAndMenu_data();
    void windowAndMenu();
    void clientAreaIsFixed();

    void undoIsUnavailableAtStart();
    void clickTakesAMarkAwayAndUndoBringsItBack();
    void doubleClickOnAPresentMarkPlacesItsDigit();
    void doubleClickOnAnAbsentMarkPlacesItsDigit();
    void doubleClickOnABigDigitTakesThePlacementBack();
    void hiddenMarksOfASolvedCellTakeNoClick();
    void overlayTakesEveryClick();

    void resetAnsweredNoOrYes();
    void thinkSolvesShowingTheOverlayOnce();
    void thinkReportsAnInconsistentBoard();
    void saveAndOpenThroughTheShortcuts();
    void cancelledDialogsChangeNothing();
    void unwritableSaveIsTold();
    void printWithoutMarks();
    void printCancelled();
    void exitAsksFirst();
    void closingTheWindowAsksNothing();
};

void TestMainWindow::init() {
    platform_ = std::make_unique<gw::test::ScriptedPlatform>();
    window_ = std::make_unique<MainWindow>(platform_.get());
    window_->show();
    window_->activateWindow();
    // Without an active window the shortcuts that press() relies on would not fire.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestMainWindow::cleanup() {
    // Checked first, while the platform that holds the flag still exists.
    QVERIFY2(!platform_->unexpected, "a question or file dialog that the test did not script");
    window_.reset();
    platform_.reset();
}

// One row for each item of the Game menu, in menu order; position is its index there. Undo alone
// starts disabled, since nothing has been done yet.
void TestMainWindow::windowAndMenu_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Undo") << 0 << "UndoMenu" << "&Undo" << QKeySequence("Ctrl+Z") << false;
    QTest::newRow("Reset") << 1 << "ResetMenu" << "&Reset" << QKeySequence() << true;
    QTest::newRow("Think") << 2 << "ThinkMenu" << "&Think" << QKeySequence() << true;
    QTest::newRow("Open") << 3 << "OpenMenu" << "&Open" << QKeySequence("Ctrl+O") << true;
    QTest::newRow("Save") << 4 << "SaveMenu" << "&Save" << QKeySequence("Ctrl+S") << true;
    QTest::newRow("Print") << 5 << "PrintMenu" << "Print" << QKeySequence() << true;
    QTest::newRow("Exit") << 6 << "ExitMenu" << "E&xit" << QKeySequence("Ctrl+X") << true;
}

void TestMainWindow::windowAndMenu() {
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, enabled);
    QCOMPARE(window_->windowTitle(), QString("Gridwinkle 3000"));
    const QList<QAction*> menus = window_->menuBar()->actions();
    QCOMPARE(menus[0]->text(), QString("Game"));
    const QList<QAction*> items = menus[0]->menu()->actions();
    QCOMPARE(items.size(), 7);  // and no separators
    QCOMPARE(items[position]->objectName(), name);
    QCOMPARE(items[position]->text(), caption);
    QCOMPARE(items[position]->shortcut(), shortcut);
    QCOMPARE(items[position]->isEnabled(), enabled);
}

void TestMainWindow::clientAreaIsFixed() {
    QCOMPARE(window_->centralWidget(), view());
    // The size in pixels at a zoom of 100 percent.
    QCOMPARE(view()->size(), QSize(464, 467));
    // Equal limits keep the user from resizing the window.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
}

void TestMainWindow::undoIsUnavailableAtStart() {
    QVERIFY(!undoAvailable());
    const gw::BoardState before = game().board.state();
    // A disabled action ignores its shortcut, so the key must leave the board as it is.
    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(game().board.state(), before);
}

void TestMainWindow::clickTakesAMarkAwayAndUndoBringsItBack() {
    // Mark 4 is digit 5 of cell 0, as marks are numbered nine to a cell from digit 1.
    uitest::click(view(), markCentre(game(), 4));
    QVERIFY(!game().board.markPresent(4));
    QVERIFY(undoAvailable());
    press(Qt::CTRL | Qt::Key_Z);
    QVERIFY(game().board.markPresent(4));
    QVERIFY(!undoAvailable());
    // The undo snapshot, which the gesture wrote to the current folder.
    QVERIFY(QFile::exists(scratch_.path("autosave.qzl")));

    // An absent mark is a blank square that still takes a click anywhere on it, corners too.
    const QRect square = BoardView::pixelRect(game().board.markRect(4));
    // The mark is present again after the undo, so the four clicks from here go away, back, away,
    // back; each corner click meets an absent mark.
    uitest::click(view(), square.center());
    QVERIFY(!game().board.markPresent(4));
    // One pixel in from the corner, because neighbouring marks overlap at their edges and the
    // outermost pixels can belong to the one on top.
    uitest::click(view(), square.topLeft() + QPoint(1, 1));
    QVERIFY(game().board.markPresent(4));
    uitest::click(view(), square.center());
    uitest::click(view(), square.bottomRight() - QPoint(1, 1));
    QVERIFY(game().board.markPresent(4));
}

void TestMainWindow::doubleClickOnAPresentMarkPlacesItsDigit() {
    // Compared at the end: one Undo must return both the placed digit and the marks it took from
    // the peers.
    const gw::BoardState before = game().board.state();
    doubleClick(view(), markCentre(game(), 4));  // digit 5 in cell 0
    QVERIFY(game().board.solved(0));
    QCOMPARE(game().board.bigText(0), std::string_view("5"));
    // Mark 5 is gone from the 20 peers and nowhere else.
    for (int k = 1; k < gw::kCells; ++k) {
        // Cells are numbered box by box, so k / 9 == 0 means the box of cell 0. getRow and
        // getColumn take a mark index, hence 9 * k, the cell's first mark. Eight cells of the row,
        // eight of the column and the four others of the box make the 20 peers.
        const bool peer = gw::getRow(9 * k) == 0 || gw::getColumn(9 * k) == 0 || k / 9 == 0;
        // Checks both directions: a peer that kept its 5 fails, and so does a cell outside that
        // lost it.
        QCOMPARE(game().board.markPresent(gw::markOf(k, 5)), !peer);
    }
    QVERIFY(undoAvailable());
    // Through the menu item here; other tests use the shortcut for the same command.
    item("UndoMenu")->trigger();
    QCOMPARE(game().board.state(), before);
}

void TestMainWindow::doubleClickOnAnAbsentMarkPlacesItsDigit() {
    uitest::click(view(), markCentre(game(), 4));
    QVERIFY(!game().board.markPresent(4));
    doubleClick(view(), markCentre(game(), 4));
    QVERIFY(game().board.solved(0));
    press(Qt::CTRL | Qt::Key_Z);
    QVERIFY(!game().board.solved(0));
    // Mark 4 was absent when the double-click began, yet Undo leaves it present: what comes back
    // is the unsolved cell with the mark of the placed digit, not the board as the gesture found
    // it.
    QVERIFY(game().board.markPresent(4));
}

void TestMainWindow::doubleClickOnABigDigitTakesThePlacementBack() {
    doubleClick(view(), markCentre(game(), 4));
    // The centre of the big digit now takes the pointer, where the cell's hidden marks would
    // otherwise lie.
    doubleClick(view(), bigCentre(game(), 0));
    QVERIFY(!game().board.solved(0));
    // Taking a placement back also brings back the mark of its digit.
    QVERIFY(game().board.markPresent(4));
    QCOMPARE(game().board.bigText(0), std::string_view("5"));  // kept while hidden
    QVERIFY(undoAvailable());  // as the placement left it
    press(Qt::CTRL | Qt::Key_Z);
    // Undo reverses the step that took the digit back, not the older placement, so cell 0 is
    // solved again.
    QVERIFY(game().board.solved(0));
    QVERIFY(!undoAvailable());
    // With Undo unavailable, taking a placement back leaves it unavailable.
    doubleClick(view(), bigCentre(game(), 0));
    // The digit goes all the same; the state of Undo doesn't decide whether a placement can be
    // taken back.
    QVERIFY(!game().board.solved(0));
    QVERIFY(!undoAvailable());
}

void TestMainWindow::hiddenMarksOfASolvedCellTakeNoClick() {
    doubleClick(view(), markCentre(game(), 4));
    QVERIFY(game().board.solved(0));
    const gw::BoardState before = game().board.state();
    // Where mark 1 of the solved cell lies hidden, the big digit takes the click and
    // does nothing with a single one.
    uitest::click(view(), markCentre(game(), 0));
    QCOMPARE(game().board.state(), before);
}

void TestMainWindow::overlayTakesEveryClick() {
    // The busy overlay, as Think shows it, over a board with a placed digit.
    doubleClick(view(), markCentre(game(), gw::markOf(40, 7)));
    game().overlay = {true, true, true};
    const gw::BoardState before = game().board.state();
    // The placement wrote this snapshot. With it removed, a file found at the end can just come
    // from a gesture that got through the overlay.
    QVERIFY(QFile::remove(scratch_.path("autosave.qzl")));
    // A mark near the top left, one in cell 77 near the bottom right (700 = 9 * 77 + 7), and the
    // big digit.
    for (const QPoint p : {markCentre(game(), 4), markCentre(game(), 700), bigCentre(game(), 40)}) {
        uitest::click(view(), p);
        doubleClick(view(), p);
    }
    QCOMPARE(game().board.state(), before);
    QVERIFY(!QFile::exists(scratch_.path("autosave.qzl")));  // no gesture reached the core
    game().overlay = {};
}

void TestMainWindow::resetAnsweredNoOrYes() {
    doubleClick(view(), markCentre(game(), 4));
    // Serves twice: No must leave this board as it is, and Undo after Yes must bring it back.
    const gw::BoardState solved = game().board.state();

    platform_->answers = {gw::Answer::No};
    item("ResetMenu")->trigger();
    QCOMPARE(platform_->questions.back().title, std::string("Reset Gridwinkle?"));
    QCOMPARE(platform_->questions.back().prompt, std::string("Are you sure?"));
    QCOMPARE(game().board.state(), solved);
    QVERIFY(undoAvailable());

    platform_->answers = {gw::Answer::Yes};
    item("ResetMenu")->trigger();
    // A newly made game supplies the expected starting board, so the test needs no copy of it.
    QCOMPARE(game().board.state(), gw::Game(*platform_).board.state());
    item("UndoMenu")->trigger();
    QCOMPARE(game().board.state(), solved);
}

void TestMainWindow::thinkSolvesShowingTheOverlayOnce() {
    // Goes to the core directly; the window's part in this test is the Think command and its
    // repaint.
    uitest::enterPuzzle(game(), kPuzzle);
    const gw::BoardState before = game().board.state();
    // Filled during the repaint and examined after it. If the callback didn't run, the image stays
    // null and the pixel checks below fail.
    QImage shown;
    // Called in the middle of the command, the one moment at which the overlay can be seen; it is
    // hidden again by the time trigger() returns.
    platform_->onRepaint = [&] {
        QVERIFY(game().overlay.label1Visible && game().overlay.label1Opaque && game().overlay.label2Visible);
        shown = view()->grab().toImage();
    };
    item("ThinkMenu")->trigger();
    QCOMPARE(uitest::placedDigits(game()), kSolution);
    QVERIFY(platform_->messages.empty());
    QCOMPARE(platform_->repaints, 1);
    // The one repaint showed the overlay over the whole board.
    const QColor face = view()->palette().color(QPalette::Button);
    // The centre of mark 0 shows the overlay's plain button colour instead of the mark.
    QCOMPARE(shown.pixelColor(markCentre(game(), 0)), face);
    QCOMPARE(shown.pixelColor(bigCentre(game(), 40) + QPoint(0, 18)), face);
    QVERIFY(!game().overlay.label1Visible && !game().overlay.label2Visible);
    QVERIFY(undoAvailable());
    press(Qt::CTRL | Qt::Key_Z);
    // Everything Think did counts as one step: a single Undo returns to the puzzle as entered.
    QCOMPARE(game().board.state(), before);
}

void TestMainWindow::thinkReportsAnInconsistentBoard() {
    // Two 5s in row 0: cell 0 and cell 1.
    doubleClick(view(), markCentre(game(), gw::markOf(0, 5)));
    // The first 5 took mark 5 away from cell 1, but a double-click places the digit of an absent
    // mark too, which is how the conflict can be entered.
    doubleClick(view(), markCentre(game(), gw::markOf(1, 5)));
    QVERIFY(game().board.solved(0) && game().board.solved(1));
    item("ThinkMenu")->trigger();
    QCOMPARE(platform_->messages.size(), std::size_t(1));
    QCOMPARE(platform_->messages[0].title, std::string("Gridwinkle"));
    QCOMPARE(platform_->messages[0].text, std::string("Something has gone horribly wrong"));
    // The overlay has to go on this path as well, or it would keep swallowing clicks after the
    // message.
    QVERIFY(!game().overlay.label1Visible && !game().overlay.label2Visible);
}

void TestMainWindow::saveAndOpenThroughTheShortcuts() {
    const std::string path = scratch_.path("mine.qzl").toStdString();
    doubleClick(view(), markCentre(game(), 4));
    const gw::BoardState saved = game().board.state();
    // One scripted choice for the one dialog that Save opens; Open below needs its own.
    platform_->files = {{gw::FileChoice::Outcome::Chosen, path}};
    press(Qt::CTRL | Qt::Key_S);
    QCOMPARE(platform_->dialogs.back(), gw::FileDialogMode::Save);
    QVERIFY(QFile::exists(QString::fromStdString(path)));
    QVERIFY(undoAvailable());  // Save leaves Undo alone

    // Mark 40 is digit 5 of cell 4, in the same box as the placed 5 and so absent. The click
    // brings it back, which makes the board differ from the saved one.
    uitest::click(view(), markCentre(game(), 40));
    platform_->files = {{gw::FileChoice::Outcome::Chosen, path}};
    press(Qt::CTRL | Qt::Key_O);
    QCOMPARE(platform_->dialogs.back(), gw::FileDialogMode::Open);
    QCOMPARE(game().board.state(), saved);
    // Opening a file ends the undo history, though the click above had left Undo available.
    QVERIFY(!undoAvailable());

    // A file that is no snapshot: the board stays and the user is told why.
    QFile bad(scratch_.path("bad.qzl"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a board\r\n");
    bad.close();
    platform_->files = {{gw::FileChoice::Outcome::Chosen, scratch_.path("bad.qzl").toStdString()}};
    press(Qt::CTRL | Qt::Key_O);
    QCOMPARE(game().board.state(), saved);
    // Exactly one message, so the successful Open before it reported nothing.
    QCOMPARE(platform_->messages.size(), std::size_t(1));
    QVERIFY(platform_->messages[0].text.find("bad.qzl") != std::string::npos);
}

void TestMainWindow::cancelledDialogsChangeNothing() {
    uitest::click(view(), markCentre(game(), 4));
    // Taken after a click, so that Undo is available and a cancelled Open that turned it off would
    // be noticed.
    const gw::BoardState before = game().board.state();
    const auto files = [this] { return QDir(scratch_.path("")).entryInfoList(QDir::Files); };
    const QFileInfoList filesBefore = files();
    // A default FileChoice stands for a cancelled dialog; there is one for Open and one for Save.
    platform_->files = {gw::FileChoice{}, gw::FileChoice{}};
    item("OpenMenu")->trigger();
    item("SaveMenu")->trigger();
    QCOMPARE(game().board.state(), before);
    QVERIFY(undoAvailable());
    QCOMPARE(files(), filesBefore);  // nothing written, not even the undo snapshot
}

void TestMainWindow::unwritableSaveIsTold() {
    uitest::click(view(), markCentre(game(), 4));
    const gw::BoardState before = game().board.state();
    // The parent folder doesn't exist, so the file can't be created and the save has to fail.
    platform_->files = {{gw::FileChoice::Outcome::Chosen, scratch_.path("no such folder/mine.qzl").toStdString()}};
    press(Qt::CTRL | Qt::Key_S);
    QCOMPARE(platform_->messages.size(), std::size_t(1));
    QCOMPARE(platform_->messages[0].title, std::string("Gridwinkle"));
    // The message must name the file, not just say that saving failed.
    QVERIFY(platform_->messages[0].text.find("mine.qzl") != std::string::npos);
    QCOMPARE(game().board.state(), before);
    // The failed save leaves both the board and the undo step as the click made them.
    QVERIFY(undoAvailable());
}

void TestMainWindow::printWithoutMarks() {
    QImage printed;
    // Called while the print is under way, when the marks have their temporary colour; a grab
    // after the command would show them grey again.
    platform_->onPrint = [&] { printed = view()->grab().toImage(); };
    // No answers "Print small numbers?" and means print without the marks; Cancel, in the next
    // test, means no print at all.
    platform_->answers = {gw::Answer::No};
    item("PrintMenu")->trigger();
    QCOMPARE(platform_->questions.back().title, std::string("Print Gridwinkle"));
    QCOMPARE(platform_->questions.back().prompt, std::string("Print small numbers?"));
    QVERIFY(platform_->questions.back().buttons == gw::Buttons::YesNoCancel);
    QCOMPARE(platform_->prints, 1);
    // While printing, the marks were white on white; afterwards they are grey again.
    const QRect mark4 = BoardView::pixelRect(game().board.markRect(4)).adjusted(1, 1, -1, -1);
    for (int y = mark4.top(); y <= mark4.bottom(); ++y)
        for (int x = mark4.left(); x <= mark4.right(); ++x) QCOMPARE(printed.pixelColor(x, y), QColor(Qt::white));
    // The printed pixels were checked for one mark, but the colour has to come back on all of
    // them.
    for (int m = 0; m < gw::kMarks; ++m) QCOMPARE(game().board.markColour(m), gw::kGreyTextColour);
    // Changing the marks' colour for the print is no step that Undo could reverse.
    QVERIFY(!undoAvailable());
}

void TestMainWindow::printCancelled() {
    platform_->answers = {gw::Answer::Cancel};
    item("PrintMenu")->trigger();
    // The question comes before the printing, so Cancel stops the command before the platform is
    // asked to print.
    QCOMPARE(platform_->prints, 0);
    // A failed print is told, and the marks are grey again all the same.
    platform_->answers = {gw::Answer::No};
    // Makes the scripted print fail with this text, which must reach the user unchanged.
    platform_->printError = "No default printer is set up, so nothing was printed.";
    item("PrintMenu")->trigger();
    QCOMPARE(platform_->messages.back().text, platform_->printError);
    QCOMPARE(game().board.markColour(4), gw::kGreyTextColour);
}

void TestMainWindow::exitAsksFirst() {
    platform_->answers = {gw::Answer::No};
    press(Qt::CTRL | Qt::Key_X);
    QCOMPARE(platform_->questions.back().title, std::string("Exit Gridwinkle?"));
    QCOMPARE(platform_->questions.back().prompt, std::string("Are you sure?"));
    // The platform counts requests to quit and doesn't end the process, so the test can go on to
    // answer Yes.
    QCOMPARE(platform_->quits, 0);
    platform_->answers = {gw::Answer::Yes};
    // The menu item this time, after the shortcut above; both must lead to the same question.
    item("ExitMenu")->trigger();
    QCOMPARE(platform_->quits, 1);
}

void TestMainWindow::closingTheWindowAsksNothing() {
    // close() returns true when the window accepts the close event; a window that refused would
    // give false.
    QVERIFY(window_->close());
    QVERIFY(platform_->questions.empty());
    QCOMPARE(platform_->quits, 0);  // the toolkit ends the program with its last window
    QVERIFY(!window_->isVisible());
}

// The tests show and grab real widgets, so they need the QApplication that this macro sets up.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
