// SPDX-License-Identifier: GPL-3.0-or-later
// What the user switches on in Edit → Preferences: the preferences themselves, conflicts,
// the user's colours, the clock and the board kept between runs. The settings and the
// kept board live in a scratch folder of this test's own.
#include "game/game.h"
#include "support/scriptedplatform.h"
#include "ui/boardink.h"
#include "ui/boardview.h"
#include "ui/desk.h"
#include "ui/language.h"
#include "ui/mainwindow.h"
#include "ui/preferences.h"
#include "ui/qtplatform.h"
#include "uitest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Runs a whole main window, test by test, against a scripted platform and a clock that moves only
// when a test moves it. Preferences reach the window in two ways: applied to the running desk, or
// saved and then read by the next window. A restart swaps the window and keeps the settings, the
// kept-board file and the time, which is how one process plays several runs. Each test begins from
// emptied settings and a missing kept board. The environment must name the scratch folders before
// the application object exists.
const std::string kPuzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Pixels of an area that are plainly red: the problem ink and its antialiased edges.
int redPixels(const QImage& image, const QRect& area) {
    // Blends count only while they stay dark in green and blue: pure red (255, 0, 0) counts, red
    // blended half with white (255, 128, 128) does not.
    int n = 0;
    // bottom() and right() still belong to a QRect: one that starts at 5 and is 10 high ends at
    // 14, so <= covers its ten rows.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 120 && c.green() < 90 && c.blue() < 90;
        }
    return n;
}

// Counts exact matches, so antialiased edges do not add to it. Use it for flat areas such as tints
// and colour squares, and redPixels() for ink.
int pixelsOf(const QImage& image, const QRect& area, const QColor& colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

}  // namespace

// Qt Test calls init() before and cleanup() after each test slot, so every test has its own
// window. What goes over from one window to the next lies outside them: the user settings, the
// kept-board file, the installed language and now_. A test that changes the language has to put it
// back itself.
class TestDesk : public QObject {
    Q_OBJECT

    uitest::ScratchFolder scratch_;
    // Declared before window_, hence destroyed after it: the window is given a bare pointer to
    // this platform and must not outlive it.
    std::unique_ptr<gw::test::ScriptedPlatform> platform_;
    std::unique_ptr<MainWindow> window_;
    // The desk's time in milliseconds, read through the function set in openWindow(). Tests move
    // it by hand, so hours pass without waiting, and restart() leaves it as it is.
    gw::Millis now_ = 0;

    // The accessors ask window_ on each call, so they stay right after restart(). A pointer or
    // reference kept from before a restart belongs to a destroyed window.
    gw::Game& game() { return window_->game(); }
    BoardView* view() { return window_->boardView(); }
    Desk* desk() { return window_->desk(); }
    // Finds an action by object name, which does not change with the language, and gives null if
    // there is none. Look it up again after a language change, as the menus are then made anew.
    QAction* item(const char* name) { return window_->findChild<QAction*>(QString::fromLatin1(name)); }
    void openWindow();
    // Starts from the desk's present preferences, so choices switched on earlier stay on. Saving
    // is for the window after a restart(), applying is for the one now open; leaving out either
    // would let the two differ.
    void switchOn(bool Preferences::*choice) {
        Preferences p = desk()->preferences();
        p.*choice = true;
        p.save();
        desk()->applyPreferences(p);
    }
    // The window of the next run, with the preferences and the kept board as left.
    void restart() {
        // The old window has to go first, because openWindow() begins by replacing the platform
        // that window points to.
        window_.reset();
        openWindow();
    }

private slots:
    void init();
    void cleanup();

    void offAtFirstStart();
    void preferencesAppliedAndRemembered();
    void commandLineLanguageWinsForOneRun();
    void conflictsShownAndRead();
    void coloursByButtonAndKeys();
    void coloursGoWithTheBoard();
    void printAndExportOfferTheColours();
    void clockCountsWhileActiveAndTellsTheFinishOnce();
    void keptBoardComesBack();
    void keptBoardWrittenWholeOrNotAtAll();
    void damagedKeptBoardSetAside();
};

// Makes the platform, then the window on it, and waits until the window is active, since keyboard
// input and the running clock depend on that. A QVERIFY that fails in here leaves this helper
// alone, not the test that called it.
void TestDesk::openWindow() {
    platform_ = std::make_unique<gw::test::ScriptedPlatform>();
    window_ = std::make_unique<MainWindow>(platform_.get());
    // The lambda reads now_ at each call, so a later assignment to now_ takes effect at once.
    desk()->setNow([this] { return now_; });
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestDesk::init() {
    // Settings and kept board are cleared before the window is made; otherwise it would start with
    // what the previous test saved.
    userSettings().clear();
    QFile::remove(Desk::keptBoardPath());
    QFile::remove(Desk::keptBoardPath() + ".damaged");
    now_ = 0;
    openWindow();
}

void TestDesk::cleanup() {
    // Asked before the platform is released, as the flag lives in it.
    QVERIFY2(!platform_->unexpected, "a question or file dialog that the test did not script");
    window_.reset();
    platform_.reset();
}

void TestDesk::offAtFirstStart() {
    QCOMPARE(desk()->preferences(), Preferences{});
    QVERIFY(!view()->showsConflicts());
    QVERIFY(!view()->colouring());
    QVERIFY(!window_->findChild<QLabel*>("ClockLabel")->isVisible());
    // With reopening switched off keepBoard() returns false, and the next check shows that no file
    // was written either.
    QVERIFY(!desk()->keepBoard());
    QVERIFY(!QFile::exists(Desk::keptBoardPath()));

    // Ctrl+click and the right button do what they always did: a click, and nothing.
    const int m = uitest::mark(1, 1, 5);
    QTest::mouseClick(view(), Qt::RightButton, {}, uitest::markCentre(game(), m));
    // The mark must still be there: with colouring off the right button neither removes nor
    // colours it.
    QVERIFY(!game().board.markText(m).empty());
    QTest::mouseClick(view(), Qt::LeftButton, Qt::ControlModifier, uitest::markCentre(game(), m));
    QVERIFY(game().board.markText(m).empty());
    QVERIFY(desk()->colours().empty());
}

void TestDesk::preferencesAppliedAndRemembered() {
    QVERIFY(item("PreferencesMenu"));
    // The callback is set up before the menu item is triggered, because it has to act while the
    // modal dialog is open.
    uitest::whenModal<PreferencesDialog>([](PreferencesDialog* dialog) {
        for (const char* box : {"ShowConflicts", "Clock", "ReopenLastBoard", "Colouring"})
            dialog->findChild<QCheckBox*>(box)->setChecked(true);
        auto* languages = dialog->findChild<QComboBox*>("Language");
        // Counted as 1 + 1 + 10; adding a translation changes this number.
        QCOMPARE(languages->count(), 12);  // the system's, English and the ten
        // The entries carry the language code as their data, so the choice does not depend on
        // their order or on how the names are written.
        languages->setCurrentIndex(languages->findData(QStringLiteral("pt_BR")));
        // Even reject() keeps the choices: they apply as they are made, and the checks below find
        // them all in force.
        dialog->reject();
    });
    item("PreferencesMenu")->trigger();

    // At once: what the window shows.
    QVERIFY(view()->showsConflicts());
    QVERIFY(view()->colouring());
    QVERIFY(window_->findChild<QLabel*>("ClockLabel")->isVisible());
    // The four switches are all true, so this comparison does not tell them apart; it shows that
    // none was lost.
    const Preferences expected{true, true, true, true, QStringLiteral("pt_BR")};
    QCOMPARE(desk()->preferences(), expected);

    // The language too, once the dialog is closed: the menus are made again in it, the
    // same items under the same names.
    QTRY_COMPARE(item("UndoMenu")->text(), QStringLiteral("&Desfazer"));
    QCOMPARE(language::current(), QStringLiteral("pt_BR"));
    // Remade menus must replace the old ones. Were the items added a second time, this count and
    // that of the menu bar below would grow.
    QCOMPARE(window_->findChild<QMenu*>("GameMenu")->actions().size(), 7);
    QVERIFY(item("PreferencesMenu") && item("ClearColoursMenu") && item("ReadPictureMenu"));
    QCOMPARE(window_->menuBar()->actions().size(), 5);
    uitest::whenModal<PreferencesDialog>([](PreferencesDialog* dialog) {
        // isVisibleTo() tells whether the label would show within the dialog, whatever the state
        // of the dialog itself. No language was given on the command line, so there is nothing to
        // note.
        QVERIFY(!dialog->findChild<QLabel*>("LanguageNote")->isVisibleTo(dialog));
        auto* languages = dialog->findChild<QComboBox*>("Language");
        languages->setCurrentIndex(languages->findData(QStringLiteral("en")));
        dialog->reject();
    });
    item("PreferencesMenu")->trigger();
    QTRY_COMPARE(item("UndoMenu")->text(), QStringLiteral("&Undo"));
    // English is reported as a default QString, not as "en".
    QCOMPARE(language::current(), QString());
    uitest::whenModal<PreferencesDialog>([](PreferencesDialog* dialog) {
        auto* languages = dialog->findChild<QComboBox*>("Language");
        languages->setCurrentIndex(languages->findData(QStringLiteral("pt_BR")));
        dialog->reject();
    });
    item("PreferencesMenu")->trigger();
    QTRY_COMPARE(item("UndoMenu")->text(), QStringLiteral("&Desfazer"));
    // The installed language belongs to the program and not to the window. Left in place, it would
    // give the later tests Portuguese texts where they compare English ones.
    language::install({});

    // Remembered: the next run starts with them.
    restart();
    QCOMPARE(desk()->preferences(), expected);
    QVERIFY(view()->showsConflicts());
    QVERIFY(window_->findChild<QLabel*>("ClockLabel")->isVisible());

    // A language no longer shipped falls back to the system's.
    userSettings().setValue("preferences/language", "xx");
    // load() reads the settings afresh, so this needs no restart.
    QCOMPARE(Preferences::load().language, QString());
}

void TestDesk::commandLineLanguageWinsForOneRun() {
    const QStringList desktop{"fr-FR", "en-US"};
    // The order of rank is command line, saved preference, desktop. The first two give a list of
    // just one language; the desktop's list is passed on whole, as the last of these checks shows.
    QCOMPARE(language::preferred("de", "ja", desktop), QStringList{"de"});
    QCOMPARE(language::preferred({}, "ja", desktop), QStringList{"ja"});
    QCOMPARE(language::choose(language::preferred({}, "en", desktop)), QString());
    QCOMPARE(language::preferred({}, {}, desktop), desktop);

    // In the window: a language chosen in Preferences waits for the next start, and the
    // dialog says so.
    language::setCommandLine(QStringLiteral("de"));
    language::install(QStringLiteral("de"));
    uitest::whenModal<PreferencesDialog>([](PreferencesDialog* dialog) {
        QVERIFY(dialog->findChild<QLabel*>("LanguageNote")->isVisibleTo(dialog));
        auto* languages = dialog->findChild<QComboBox*>("Language");
        languages->setCurrentIndex(languages->findData(QStringLiteral("ja")));
        dialog->reject();
    });
    item("PreferencesMenu")->trigger();
    // The expected result is that nothing changes, so there is no condition to wait for. The pause
    // lets a change that follows the closing of the dialog happen, if there were one.
    QTest::qWait(50);
    QCOMPARE(language::current(), QStringLiteral("de"));
    QCOMPARE(desk()->preferences().language, QStringLiteral("ja"));
    // Both settings are program-wide and outlast this window, so both are taken back for the tests
    // that follow.
    language::setCommandLine({});
    language::install({});
}

void TestDesk::conflictsShownAndRead() {
    uitest::enterPuzzle(game(), kPuzzle);
    // A second 5 in row 1, and r1c3 left without a candidate.
    const int twin = uitest::cell(1, 9), open = uitest::cell(1, 3);
    // Written straight to the board, past the game's gestures, so that no Undo step arises; the
    // last check of this test relies on it.
    game().board.setBigText(twin, "5");
    game().board.setBigVisible(twin, true);
    // Clearing all nine marks of an empty cell makes the second kind of problem, a cell with no
    // candidate left.
    for (int d = 1; d <= 9; ++d) game().board.clearMark(gw::markOf(open, d));
    const QRect first = BoardView::pixelRect(game().board.bigRect(uitest::cell(1, 1)));
    const QRect second = BoardView::pixelRect(game().board.bigRect(twin));
    const QRect emptied = BoardView::pixelRect(game().board.markRect(gw::markOf(open, 5)));

    const QImage off = view()->render(1.0);
    // The zero taken with the preference off is what gives the counts after switching it on their
    // meaning.
    QCOMPARE(redPixels(off, first), 0);
    QCOMPARE(view()->cellWords(twin).english(), "5");

    switchOn(&Preferences::showConflicts);
    // The second scale shows that ink and tint grow with the picture: an area at (10, 20) of 30 by
    // 40 is looked for at (20, 40) with 60 by 80.
    for (const double scale : {1.0, 2.0}) {
        const QImage on = view()->render(scale);
        const auto scaled = [scale](const QRect& r) { return QRect(r.topLeft() * scale, r.size() * scale); };
        // A low bound instead of an exact count, as the number of inked pixels depends on the
        // font.
        QVERIFY(redPixels(on, scaled(first)) > 10);
        QVERIFY(redPixels(on, scaled(second)) > 10);
        // r1c2 holds a 3 in the same row as both fives and must stay in ordinary ink: the cells in
        // conflict are marked, not their row.
        QCOMPARE(redPixels(on, scaled(BoardView::pixelRect(game().board.bigRect(uitest::cell(1, 2))))), 0);
        // One pixel is taken off each side to keep the square's border out of the count.
        QVERIFY(pixelsOf(on, scaled(emptied).adjusted(1, 1, -1, -1), tintColour(gw::Tint::Problem)) > 0);
    }
    QCOMPARE(view()->cellWords(twin).english(), "5, conflict");
    QCOMPARE(view()->cellWords(open).english(), "no candidates, conflict");
    QCOMPARE(view()->cellWords(uitest::cell(1, 2)).english(), "3");

    // Display only: not on a print, and no Undo step.
    QCOMPARE(redPixels(view()->printPainter().image(1.0), second), 0);
    QVERIFY(!item("UndoMenu")->isEnabled());
}

void TestDesk::coloursByButtonAndKeys() {
    switchOn(&Preferences::colouring);
    const int m = uitest::mark(2, 2, 7), k = uitest::cell(2, 2);
    const QPoint at = uitest::markCentre(game(), m);
    // A copy of the board from before any colouring, compared after the mouse and again after the
    // keys.
    const gw::BoardState before = game().board.state();

    QTest::mouseClick(view(), Qt::RightButton, {}, at);
    QCOMPARE(desk()->colours().marks[m], 1);
    // Ctrl with the left button does the same as the right button: the second press takes the mark
    // from colour 1 on to colour 2.
    QTest::mouseClick(view(), Qt::LeftButton, Qt::ControlModifier, at);
    QCOMPARE(desk()->colours().marks[m], 2);
    // Shift aims at the cell instead of the mark under the pointer. The cells count their colours
    // separately, so this one starts at 1.
    QTest::mouseClick(view(), Qt::RightButton, Qt::ShiftModifier, at);
    QCOMPARE(desk()->colours().cells[k], 1);
    QCOMPARE(game().board.state(), before);  // colouring is no click

    // The keys act on the focus cell: Ctrl+Alt+digit a candidate, Ctrl+Alt+0 the cell.
    QTest::keyClick(view(), Qt::Key_Right);  // the focus moves from r2c2 to r2c3
    QTest::keyClick(view(), Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(view(), Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(desk()->colours().marks[uitest::mark(2, 3, 3)], 1);
    QCOMPARE(desk()->colours().cells[uitest::cell(2, 3)], 1);
    QCOMPARE(game().board.state(), before);

    // A coloured square on the screen, none on a print.
    const QRect square = BoardView::pixelRect(game().board.markRect(m)).adjusted(1, 1, -1, -1);
    // The mark was coloured twice above, hence colour 2.
    QVERIFY(pixelsOf(view()->render(1.0), square, userMarkColour(2)) > 0);
    QCOMPARE(pixelsOf(view()->printPainter().image(1.0), square, userMarkColour(2)), 0);

    // A coloured mark takes its click and double-click as ever.
    uitest::click(view(), at);
    QVERIFY(game().board.markText(m).empty());
    uitest::doubleClick(view(), uitest::markCentre(game(), uitest::mark(2, 2, 4)));
    QCOMPARE(game().board.bigText(k), "4");
    // On a placed digit the button colours the cell.
    QTest::mouseClick(view(), Qt::RightButton, {}, uitest::bigCentre(game(), k));
    // The Shift click above gave this cell colour 1, and this press moves it on to 2, though
    // without Shift: a cell with a placed digit has no mark to colour.
    QCOMPARE(desk()->colours().cells[k], 2);

    item("ClearColoursMenu")->trigger();
    QVERIFY(desk()->colours().empty());
}

void TestDesk::coloursGoWithTheBoard() {
    switchOn(&Preferences::colouring);
    const int m = uitest::mark(1, 1, 1);
    // Makes sure there is a colour before each step, so that an empty set afterwards is that
    // step's doing. It checks the whole set and not marks[m], because once the puzzle is pasted
    // r1c1 holds a placed 5 and the click colours the cell.
    const auto colourOne = [&] {
        QTest::mouseClick(view(), Qt::RightButton, {}, uitest::markCentre(game(), m));
        QVERIFY(!desk()->colours().empty());
    };
    // A gesture and its Undo keep the board, and its colours.
    colourOne();
    uitest::click(view(), uitest::markCentre(game(), uitest::mark(5, 5, 5)));
    item("UndoMenu")->trigger();
    QVERIFY(!desk()->colours().empty());

    // The answer has to be waiting before the item is triggered; a question without one counts as
    // unexpected in cleanup().
    platform_->answers = {gw::Answer::No};
    item("ResetMenu")->trigger();
    QVERIFY2(!desk()->colours().empty(), "Reset answered No");

    platform_->answers = {gw::Answer::Yes};
    item("ResetMenu")->trigger();
    QVERIFY2(desk()->colours().empty(), "Reset");

    colourOne();
    item("UndoMenu")->trigger();
    QVERIFY2(desk()->colours().empty(), "an Undo that brings back the board before Reset");

    colourOne();
    platform_->clipboard = kPuzzle;
    item("PasteMenu")->trigger();
    QVERIFY2(desk()->colours().empty(), "Paste");

    colourOne();
    const QString file = scratch_.path("board.qzl");
    window_->openFile(file);  // not there: told, and the board stays
    // The platform is new for this test and the steps above raised no message, so the one counted
    // here is about the absent file.
    QCOMPARE(platform_->messages.size(), std::size_t(1));
    QVERIFY(!desk()->colours().empty());
    QVERIFY(game().saveSnapshot(file.toStdString(), -1).empty());
    window_->openFile(file);
    QVERIFY2(desk()->colours().empty(), "Open");

    colourOne();
    // Stands in for the generator and ignores both its arguments, so the new board is known and
    // does not depend on chance.
    window_->setPuzzleMaker([](gw::Difficulty, const std::atomic<bool>*) {
        gw::NewPuzzle made;
        // Turns the text into numbers with 0 for an open cell: '.' becomes 0 and '5' becomes '5' -
        // '0', that is 5.
        for (int i = 0; i < gw::kCells; ++i) made.puzzle.digit[i] = std::uint8_t(kPuzzle[i] == '.' ? 0 : kPuzzle[i] - '0');
        return std::optional<gw::NewPuzzle>(made);
    });
    window_->newPuzzle(gw::Difficulty::Easy);
    // The board may arrive after newPuzzle() has returned, so this runs the event loop until the
    // making is over.
    QTRY_VERIFY(!window_->makingPuzzle());
    QVERIFY2(desk()->colours().empty(), "New Puzzle");
}

void TestDesk::printAndExportOfferTheColours() {
    // The real platform, not the scripted one, because the question box it builds is what is
    // tested here.
    QtPlatform qt(window_.get());
    qt.setView(view());
    QImage page(400, 400, QImage::Format_RGB32);
    // Printing goes to this image in place of a printer, so the result can be read pixel by pixel.
    qt.setPrintTarget(&page);
    // Answers Print's or Export's question with Yes, the colours' box as given; whether
    // the box was there.
    const auto ask = [&](const char* title, bool include) {
        // Shared with the callback, which holds its own copy, so the flag exists for as long as
        // either side needs it.
        auto offered = std::make_shared<bool>(false);
        uitest::whenModal<QMessageBox>([offered, include](QMessageBox* box) {
            *offered = box->checkBox() != nullptr;
            if (*offered) box->checkBox()->setChecked(include);
            box->button(QMessageBox::Yes)->click();
        });
        const gw::Answer answer = qt.ask(title, "Print small numbers?", gw::Buttons::YesNoCancel);
        // True needs both the Yes and the box, so a false result with Yes pressed means that no
        // box was offered.
        return answer == gw::Answer::Yes && *offered;
    };
    const QColor coloured = userMarkColour(1);
    const auto printedColour = [&] {
        // Wiped before each print; otherwise colour left by an earlier print would be counted
        // again.
        page.fill(Qt::white);
        return qt.print().empty() && pixelsOf(page, page.rect(), coloured) > 0;
    };

    QVERIFY2(!ask("Print Gridwinkle", true), "no colours on the board, no box: the question as ever");
    switchOn(&Preferences::colouring);
    QTest::mouseClick(view(), Qt::RightButton, {}, uitest::markCentre(game(), uitest::mark(5, 5, 5)));
    QVERIFY(ask("Print Gridwinkle", true));
    QVERIFY(printedColour());
    QVERIFY(ask("Print Gridwinkle", false));
    QVERIFY(!printedColour());
    QVERIFY(ask("Export Gridwinkle", true));
    QVERIFY(pixelsOf(view()->printPainter().image(1.0), QRect(0, 0, 464, 467), coloured) > 0);
    QVERIFY2(!ask("Reset Gridwinkle?", true), "other questions offer nothing");
    // The Yes to colours given for Export does not last: after a question of another kind the
    // painter leaves them out again.
    QCOMPARE(pixelsOf(view()->printPainter().image(1.0), QRect(0, 0, 464, 467), coloured), 0);
}

void TestDesk::clockCountsWhileActiveAndTellsTheFinishOnce() {
    auto* label = window_->findChild<QLabel*>("ClockLabel");
    // 65,000 ms are 65 seconds, which the label below shows as 1:05. The time is counted from the
    // start even while the clock is switched off.
    now_ = 65'000;
    desk()->showClock();
    QVERIFY(label->text().isEmpty() || !label->isVisible());  // off: nothing shown

    switchOn(&Preferences::clock);
    QCOMPARE(label->text(), "1:05");
    window_->showMinimized();
    // Ten minutes pass while the window is minimized. They must not count, so the 5 seconds after
    // its return take the clock from 1:05 to 1:10.
    now_ += 600'000;
    window_->showNormal();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    now_ += 5'000;
    desk()->showClock();
    QCOMPARE(label->text(), "1:10");

    // A new board starts from nothing.
    platform_->clipboard = kSolution.substr(0, 80) + ".";
    item("PasteMenu")->trigger();
    QCOMPARE(label->text(), "0:00");
    // 3,723,000 ms are 3,723 seconds: 3,600 + 120 + 3, or 1:02:03. The pasted board lacks just the
    // 9 in r9c9, so the next double-click solves it.
    now_ += 3'723'000;
    uitest::doubleClick(view(), uitest::markCentre(game(), uitest::mark(9, 9, 9)));
    QCOMPARE(window_->status(), "9 placed in r9c9; Solved in 1:02:03");
    now_ += 60'000;
    desk()->showClock();
    QCOMPARE(label->text(), "1:02:03");  // stopped

    // Once: taking the digit back and placing it again says nothing more.
    uitest::doubleClick(view(), uitest::bigCentre(game(), uitest::cell(9, 9)));
    uitest::doubleClick(view(), uitest::markCentre(game(), uitest::mark(9, 9, 9)));
    QVERIFY(!window_->status().contains("Solved"));
}

void TestDesk::keptBoardComesBack() {
    switchOn(&Preferences::reopenLastBoard);
    switchOn(&Preferences::colouring);
    uitest::enterPuzzle(game(), kPuzzle);
    QTest::mouseClick(view(), Qt::RightButton, {}, uitest::markCentre(game(), uitest::mark(1, 3, 4)));
    now_ = 42'000;
    // Board and colours are copied now, as the game and desk they come from go with the old
    // window.
    const gw::BoardState board = game().board.state();
    const gw::UserColours colours = desk()->colours();

    // The program's end writes it.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // The timer above fires as soon as the loop runs, so this returns at once, having gone through
    // the application's regular end.
    QCoreApplication::exec();
    restart();
    desk()->reopenKeptBoard();
    QCOMPARE(game().board.state(), board);
    QCOMPARE(desk()->colours(), colours);
    // now_ still stands at 42,000 when the new window opens, so that window has counted nothing
    // itself; the value comes from the kept board.
    QCOMPARE(desk()->elapsed(), gw::Millis(42'000));
    QCOMPARE(window_->status(), "The board of the last run is back");
    QVERIFY(!item("UndoMenu")->isEnabled());

    // Switched off, the next start is as ever, and nothing is written.
    Preferences off = desk()->preferences();
    off.reopenLastBoard = false;
    desk()->applyPreferences(off);
    off.save();
    // Removes the file written by the first run, so that one found below could only be new.
    QFile::remove(Desk::keptBoardPath());
    restart();
    desk()->reopenKeptBoard();
    QVERIFY(!QFile::exists(Desk::keptBoardPath()));
    QCOMPARE(game().board.state(), gw::startingBoard().state());
    QVERIFY(window_->status().isEmpty());
}

void TestDesk::keptBoardWrittenWholeOrNotAtAll() {
    switchOn(&Preferences::reopenLastBoard);
    uitest::enterPuzzle(game(), kPuzzle);
    const QString path = Desk::keptBoardPath();
    const QString folder = QFileInfo(path).path();
    QVERIFY(QDir().mkpath(folder));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // If the new text were written over the old without cutting it off, a tail of x would remain
    // and the comparison below would fail.
    old.write(QByteArray(100'000, 'x'));  // longer than a kept board
    old.close();

    // The board began at 0, so these 5,000 ms are the elapsed time that the expected text is
    // encoded with.
    now_ = 5'000;
    QVERIFY(desk()->keepBoard());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), gw::encodeKeptBoard(game().board, desk()->colours(), 5'000));
    file.close();
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"lastboard.gwk"});  // no temporary left

    // Where its folder cannot be made, nothing is written, and nothing is left behind.
    QVERIFY(QFile::remove(path));
    // rmdir() succeeds on an empty folder only, which confirms once more that nothing else was
    // left in it.
    QVERIFY(QDir().rmdir(folder));
    QFile blocker(folder);  // a file where the folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!desk()->keepBoard());
    // The file in the way is still empty, so the failed attempt did not write into it.
    QCOMPARE(QFileInfo(folder).size(), 0);
    // The next test makes a folder at this very path and could not while a file is there.
    QVERIFY(QFile::remove(folder));
}

void TestDesk::damagedKeptBoardSetAside() {
    switchOn(&Preferences::reopenLastBoard);
    const QString path = Desk::keptBoardPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // Two kinds of damage: a short text that is no kept board, and one of 100,000 digits, far
    // longer than a kept board.
    for (const QByteArray& bytes : {QByteArray("not a board\n"), QByteArray::fromStdString(std::string(100'000, '1'))}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        restart();
        desk()->reopenKeptBoard();
        QCOMPARE(game().board.state(), gw::startingBoard().state());
        // The file is moved, not copied: gone from its place, and found with the same bytes under
        // the other name. In the second round the aside file of the first already exists and has
        // to give way.
        QVERIFY(!QFile::exists(path));
        QFile aside(path + ".damaged");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), bytes);
        QVERIFY2(window_->status().contains("set aside as lastboard.gwk.damaged"), qPrintable(window_->status()));
    }
}

// Written out instead of using QTEST_MAIN, because the environment must be set before QApplication
// is made.
int main(int argc, char** argv) {
    // The user's settings and application data in a scratch folder, before Qt reads them.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    QApplication app(argc, argv);
    TestDesk test;
    // qExec() returns the number of failed tests, which becomes the exit status: 0 when all
    // passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desk.moc"
