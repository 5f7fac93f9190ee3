// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keyboard path, zoom, digit highlight, status line and its menus beside
// Game: every key against the mouse gesture it stands for, through the real widgets.
#include "game/game.h"
#include "ui/boardview.h"
#include "ui/mainwindow.h"
#include "uitest.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using uitest::bigCentre;
using uitest::markCentre;

namespace {

// What a row of the tables does, as words: "click:M", "dclick:M" (mark M), "dclickbig:K"
// (cell K), or a key: "Right", "5", "kp5" (keypad), "ctrl+5", "alt+5", "shift+5",
// "Delete", "Backspace", "Escape", "ctrl+z"; "Down*8" repeats.
void run(MainWindow& window, const QString& script) {
    BoardView* view = window.boardView();
    const gw::Game& game = window.game();
    for (const QString& word : script.split(' ', Qt::SkipEmptyParts)) {
        // "Down*8" splits into "Down" and "8" and runs eight times; a word without a star runs
        // once.
        const QStringList repeat = word.split('*');
        for (int n = repeat.size() > 1 ? repeat[1].toInt() : 1; n > 0; --n) {
            const QString w = repeat[0];
            // For "click:364" this gives 364. A key word has no colon, so the section is empty and
            // arg is 0, which the key branch doesn't use.
            const int arg = w.section(':', 1).toInt();
            if (w.startsWith("click:")) {
                // The index becomes a point in the view, so a script names a mark and the click
                // still goes through the widget's own hit test.
                uitest::click(view, markCentre(game, arg));
            } else if (w.startsWith("dclick:")) {
                uitest::doubleClick(view, markCentre(game, arg));
            } else if (w.startsWith("dclickbig:")) {
                uitest::doubleClick(view, bigCentre(game, arg));
            } else {
                // "ctrl+kp7" loses "ctrl+", then "kp", and leaves "7" with the Control and Keypad
                // modifiers.
                Qt::KeyboardModifiers modifiers;
                QString key = w;
                // The prefixes are tried once each in this order, so a word must write them in it.
                // In "shift+ctrl+5" the "ctrl+" would stay in the key, and its modifier would be
                // lost below, where just the key part of the sequence is used.
                for (const auto& [prefix, modifier] : {std::pair{"ctrl+", Qt::ControlModifier}, {"alt+", Qt::AltModifier},
                                                       {"shift+", Qt::ShiftModifier}, {"kp", Qt::KeypadModifier}})
                    if (key.startsWith(prefix)) modifiers |= modifier, key.remove(0, int(strlen(prefix)));
                // Turns a name such as "Delete" or "5" into its Qt key. A word that is nothing but
                // prefixes leaves an empty name, whose sequence has count 0 and fails the check.
                const QKeySequence sequence(key);
                QVERIFY2(sequence.count() == 1, qPrintable(w));
                // The key goes to the view whatever it is. Ctrl+Z still reaches the Undo item,
                // because QTest offers a key press to the window's shortcuts before the widget
                // gets it.
                QTest::keyClick(view, sequence[0].key(), modifiers);
            }
        }
    }
}

using uitest::cell;
using uitest::mark;

// The placeholder for a file that can't be opened makes two runs without a snapshot compare equal,
// and keeps a missing file distinct from an empty one.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// What a run leaves: the board, the Undo item and the undo snapshot's bytes.
struct Outcome {
    // Held by value, since the window it came from is destroyed when the next run starts.
    gw::BoardState board;
    bool undo;
    QByteArray snapshot;
};

}  // namespace

// Each test starts from a window on a scripted platform in a scratch folder, made by init and torn
// down by cleanup. The comparison test goes further and calls play twice, which replaces all
// three, so that a key script and a mouse script start from the same state and their outcomes can
// be compared. The helpers below look up the view, game and menu items anew on each call, because
// openWindow may have replaced the window since.
class TestKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<uitest::ScratchFolder> scratch_;
    // Declared before window_, which gets a raw pointer to it: members are destroyed in reverse
    // order, so the window goes first.
    std::unique_ptr<gw::test::ScriptedPlatform> platform_;
    std::unique_ptr<MainWindow> window_;

    // Also serves as a restart in the middle of a test: the scratch folder and the stored settings
    // stay as they are, while the game and platform are new.
    void openWindow() {
        // The old window must go before the next line replaces the platform it points to.
        window_.reset();
        platform_ = std::make_unique<gw::test::ScriptedPlatform>();
        window_ = std::make_unique<MainWindow>(platform_.get());
        window_->show();
        window_->activateWindow();
        // Shortcuts fire just in an active window, so a key sent earlier could be lost.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    // A fresh window in a fresh folder, `setup` and then `script` run on it.
    Outcome play(const QString& setup, const QString& script) {
        window_.reset();
        // Assigning the new folder straight away would construct it before the old one is
        // destroyed, and the old one's return to its previous folder would then come last.
        scratch_.reset();  // back to the folder before it, then into a fresh one
        scratch_ = std::make_unique<uitest::ScratchFolder>();
        openWindow();
        // Both scripts run on one window, so the focus that the setup leaves is where the keys
        // begin.
        run(*window_, setup);
        run(*window_, script);
        // The snapshot's relative path resolves in the scratch folder, so it has to be read before
        // that folder is replaced.
        return {window_->game().board.state(), window_->game().undoEnabled, fileBytes("autosave.qzl")};
    }
    BoardView* view() { return window_->boardView(); }
    gw::Game& game() { return window_->game(); }
    // Finds the action by object name, not by caption; an unknown name gives null.
    QAction* item(const char* name) { return window_->findChild<QAction*>(QString::fromLatin1(name)); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuBarIsGameEditPuzzleViewHelp();
    void keysActAsTheirGestures_data();
    void keysActAsTheirGestures();
    void focusFrameShowsFromTheFirstKeyToTheNextClick();
    void keysDoNothingWhileThinkRuns();
    void digitHighlight();
    void zoomStepsAndTheWindowFollows();
    void zoomIsRememberedBetweenRuns();
    void clicksHitTheirMarkAtEveryZoom();
    void helpListsTheKeys();
};

// Runs once before the first init, so no window or QSettings object has touched the user's own
// settings by then.
void TestKeys::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);  // the remembered zoom goes to a test folder
}

// The settings are cleared before the window opens because it takes its zoom from them at
// construction; otherwise a zoom stored by one test would change the pixel sizes in the next.
void TestKeys::init() {
    QSettings(QStringLiteral("Gridwinkle"), QStringLiteral("Gridwinkle")).clear();
    scratch_ = std::make_unique<uitest::ScratchFolder>();
    openWindow();
}

void TestKeys::cleanup() {
    QVERIFY2(!platform_->unexpected, "a question or file dialog that the test did not script");
    window_.reset();
    platform_.reset();
    scratch_.reset();
}

void TestKeys::menuBarIsGameEditPuzzleViewHelp() {
    QStringList titles;
    for (QAction* menu : window_->menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, QStringList({"Game", "&Edit", "&Puzzle", "&View", "&Help"}));
    QCOMPARE(window_->menuBar()->actions()[0]->menu()->objectName(), QString("GameMenu"));
    // Ctrl+= is there beside Ctrl++ because on many keyboards the plus sign needs Shift. The lists
    // are compared in order, and the first sequence is the one a menu shows.
    QCOMPARE(item("ZoomInMenu")->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}));
    QCOMPARE(item("ZoomOutMenu")->shortcut(), QKeySequence("Ctrl+-"));
    QCOMPARE(item("ActualSizeMenu")->shortcut(), QKeySequence("Ctrl+0"));
    QCOMPARE(item("Highlight7Menu")->shortcut(), QKeySequence("Alt+7"));
    QCOMPARE(item("ClearHighlightMenu")->shortcuts(), QList<QKeySequence>({QKeySequence("Alt+0"), QKeySequence("Esc")}));
    // Passes if an item of that name exists, as findChild gives null otherwise.
    QVERIFY(item("KeysMenu"));
}

// Each row has a setup, a key script and the mouse script that must leave the same outcome. An
// empty gesture means that the keys must change nothing beyond the setup.
void TestKeys::keysActAsTheirGestures_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("gesture");
    // Builds one word for run(). Rows and columns count from 1 while indices count from 0:
    // at("click", mark(1, 1, 5)) is "click:4".
    const auto at = [](const char* what, int index) { return QString("%1:%2").arg(what).arg(index); };

    // The focus starts at row 1, column 1, so one Down and two Rights reach row 2, column 3.
    QTest::newRow("5 clicks a present mark") << "" << "Down Right Right 5" << at("click", mark(2, 3, 5));
    QTest::newRow("keypad 5 too") << "" << "Down Right Right kp5" << at("click", mark(2, 3, 5));
    QTest::newRow("5 brings back an absent mark") << at("click", mark(1, 1, 5)) << "5" << at("click", mark(1, 1, 5));
    QTest::newRow("Ctrl+5 places a present mark") << "" << "Right ctrl+5" << at("dclick", mark(1, 2, 5));
    // The setup's click takes the mark away and also moves the focus to its cell, so the keys need
    // no arrows.
    QTest::newRow("Ctrl+5 places an absent mark") << at("click", mark(1, 2, 5)) << "ctrl+5" << at("dclick", mark(1, 2, 5));
    QTest::newRow("Ctrl+keypad 7") << "" << "Down ctrl+kp7" << at("dclick", mark(2, 1, 7));
    QTest::newRow("Delete takes a placement back")
        << at("dclick", mark(5, 5, 9)) << "Delete" << at("dclickbig", cell(5, 5));
    QTest::newRow("Backspace too") << at("dclick", mark(5, 5, 9)) << "Backspace" << at("dclickbig", cell(5, 5));
    // Ctrl+Z reverses the click and turns Undo off, while the 9 stays placed. The click had moved
    // the focus to row 1, column 1, so four Downs and four Rights lead back to row 5, column 5.
    QTest::newRow("Delete after Undo leaves Undo off")
        << at("dclick", mark(5, 5, 9)) + " " + at("click", mark(1, 1, 1)) + " ctrl+z" << "Down*4 Right*4 Delete"
        << at("dclickbig", cell(5, 5));
    QTest::newRow("a digit on a solved cell does nothing") << at("dclick", mark(1, 1, 1)) << "2 ctrl+3" << "";
    QTest::newRow("Delete on an unsolved cell does nothing") << "" << "Delete Backspace" << "";
    QTest::newRow("the arrows stop at the top left") << "" << "Up Left Left 1" << at("click", mark(1, 1, 1));
    // Eight steps each way reach row 9, column 9; the last two of each ten must be stopped there
    // and not wrap round.
    QTest::newRow("and at the bottom right") << "" << "Down*10 Right*10 ctrl+9" << at("dclick", mark(9, 9, 9));
    QTest::newRow("a click moves the focus") << "" << at("click", mark(7, 8, 2)) + " 3"
                                             << at("click", mark(7, 8, 2)) + " " + at("click", mark(7, 8, 3));
    QTest::newRow("a double-click moves it too") << "" << at("dclick", mark(3, 4, 6)) + " Delete"
                                                 << at("dclick", mark(3, 4, 6)) + " " + at("dclickbig", cell(3, 4));
    QTest::newRow("Shift and Alt digits are no gestures") << "" << "shift+5 alt+5 alt+5" << "";
    QTest::newRow("Undo after a key") << "" << "Right ctrl+4 ctrl+z" << at("dclick", mark(1, 2, 4)) + " ctrl+z";
}

// The same board, the same Undo item and the same undo snapshot, byte for byte.
void TestKeys::keysActAsTheirGestures() {
    QFETCH(QString, setup);
    QFETCH(QString, keys);
    QFETCH(QString, gesture);
    // Both runs repeat the same setup from a new window, so a difference can come just from the
    // second script.
    const Outcome byKeys = play(setup, keys);
    const Outcome byMouse = play(setup, gesture);
    QVERIFY(byKeys.board == byMouse.board);
    QCOMPARE(byKeys.undo, byMouse.undo);
    QCOMPARE(byKeys.snapshot, byMouse.snapshot);
}

void TestKeys::focusFrameShowsFromTheFirstKeyToTheNextClick() {
    QCOMPARE(view()->focusCell(), cell(1, 1));
    QVERIFY(!view()->focusFrameShown());
    QTest::keyClick(view(), Qt::Key_Right);
    QCOMPARE(view()->focusCell(), cell(1, 2));
    QVERIFY(view()->focusFrameShown());
    // The click both moves the focus to the clicked cell and hides the frame again.
    uitest::click(view(), markCentre(game(), mark(4, 6, 1)));
    QCOMPARE(view()->focusCell(), cell(4, 6));
    QVERIFY(!view()->focusFrameShown());
    QTest::keyClick(view(), Qt::Key_Up);
    // From row 4 to row 3 the focus crosses into another box. Cells are numbered box by box, so
    // the index goes from 38 to 17 and not down by a fixed amount.
    QCOMPARE(view()->focusCell(), cell(3, 6));
    QVERIFY(view()->focusFrameShown());
}

// While the overlay is up, as during the repaint that Think makes, a key does nothing.
void TestKeys::keysDoNothingWhileThinkRuns() {
    // Set at the end of the callback. A QVERIFY that fails in there returns from the lambda alone,
    // so the flag also shows that the checks ran to their end.
    bool pressed = false;
    platform_->onRepaint = [&] {
        const gw::BoardState before = game().board.state();
        // One key for each kind of action: take a mark away, place a digit, move the focus and
        // highlight a digit.
        for (auto [key, modifiers] : {std::pair{Qt::Key_5, Qt::NoModifier}, {Qt::Key_5, Qt::ControlModifier},
                                      {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_3, Qt::AltModifier}})
            QTest::keyClick(view(), key, modifiers);
        QVERIFY(game().board.state() == before);
        QCOMPARE(view()->focusCell(), cell(1, 1));
        QVERIFY(!view()->focusFrameShown());
        QVERIFY(!view()->hasTints());
        pressed = true;
    };
    uitest::enterPuzzle(game(), "..43..2.9..5..9..1.7..6..43..6..2.8719...74...5..83...6.....1.5..35.869..4291.3..");
    item("ThinkMenu")->trigger();
    QVERIFY(pressed);
    // The puzzle gives 35 digits, which leaves 81 - 35 = 46 to place.
    QCOMPARE(window_->status(), QString("Think placed 46 digits, removed 0 marks and made 0 trials; the board is solved."));
}

void TestKeys::digitHighlight() {
    // Places 5 in row 1, column 1 and clicks the 5 of row 9, column 9 away, which gives the
    // highlight a big digit to tint and two reasons for a missing mark.
    run(*window_, QString("dclick:%1 click:%2").arg(mark(1, 1, 5)).arg(mark(9, 9, 5)));
    // Kept to show below that a highlight is no part of the board's state.
    const gw::BoardState board = game().board.state();
    // Collects the cells and the marks that have a tint of whatever kind.
    const auto tinted = [&] {
        QList<int> cells, marks;
        for (int k = 0; k < gw::kCells; ++k)
            if (view()->cellTint(k) != Tint::None) cells << k;
        for (int m = 0; m < gw::kMarks; ++m)
            if (view()->markTint(m) != Tint::None) marks << m;
        return std::pair{cells, marks};
    };

    QTest::keyClick(view(), Qt::Key_5, Qt::AltModifier);
    const auto [cells, marks] = tinted();
    QCOMPARE(cells, QList<int>({cell(1, 1)}));
    // Every unsolved cell shows its 5 except r1c1's peers and r9c9, where it was clicked away.
    QCOMPARE(marks.size(), 80 - 20 - 1);
    // One mark for each case: a peer of the placed 5, the mark clicked away, and one that still
    // stands.
    QVERIFY(!marks.contains(mark(1, 2, 5)) && !marks.contains(mark(9, 9, 5)) && marks.contains(mark(9, 8, 5)));
    QVERIFY(game().board.state() == board);
    QCOMPARE(window_->highlightedDigit(), 5);

    QTest::keyClick(view(), Qt::Key_5, Qt::AltModifier);  // the same key again
    QVERIFY(!view()->hasTints());
    for (auto [key, modifiers] : {std::pair{Qt::Key_0, Qt::AltModifier}, {Qt::Key_Escape, Qt::NoModifier}}) {
        item("Highlight4Menu")->trigger();  // the View menu's item does what Alt+4 does
        // The placed 5 took no 4s from other cells. Just the solved cell shows none, hence 81 - 1
        // = 80.
        QCOMPARE(tinted().second.size(), 80);
        QTest::keyClick(view(), key, modifiers);
        QVERIFY(!view()->hasTints());
    }
    // Moving the focus keeps the highlight; the next gesture or command clears it.
    QTest::keyClick(view(), Qt::Key_4, Qt::AltModifier);
    QTest::keyClick(view(), Qt::Key_Down);
    QVERIFY(view()->hasTints());
    // A plain 4 acts as a click on that mark, so it is a gesture and ends the highlight; Ctrl+Z
    // below is the command.
    QTest::keyClick(view(), Qt::Key_4);
    QVERIFY(!view()->hasTints());
    QTest::keyClick(view(), Qt::Key_4, Qt::AltModifier);
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!view()->hasTints());
    QCOMPARE(window_->highlightedDigit(), 0);
}

void TestKeys::zoomStepsAndTheWindowFollows() {
    const QSize window = window_->size(), board(464, 467);
    // Taken at 100 percent, the size init guarantees by clearing the settings; it has to stay the
    // same at each zoom.
    const QSize frame = window - board;  // the menu bar and the status line
    // Begins with a step down at the lowest zoom and includes a step up at the highest; both must
    // leave the zoom as it is.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Minus, 100}, {Qt::Key_Equal, 125}, {Qt::Key_Plus, 150}, {Qt::Key_Equal, 200}, {Qt::Key_Equal, 250},
        {Qt::Key_Equal, 300}, {Qt::Key_Equal, 300}, {Qt::Key_Minus, 250}, {Qt::Key_0, 100},
    };
    for (auto [key, zoom] : steps) {
        QTest::keyClick(view(), key, Qt::ControlModifier);
        QCOMPARE(view()->zoom(), zoom);
        // Rounds half up: at 125 percent 467 becomes 583.75 and so 584, at 150 percent 700.5 and
        // so 701.
        const QSize size(int(464 * zoom / 100.0 + 0.5), int(467 * zoom / 100.0 + 0.5));
        QCOMPARE(view()->size(), size);
        // The view has its new size at once, but the window may follow when events are processed,
        // so this comparison is retried.
        QTRY_COMPARE(window_->size(), size + frame);
    }
}

void TestKeys::zoomIsRememberedBetweenRuns() {
    item("ZoomInMenu")->trigger();
    item("ZoomInMenu")->trigger();
    QCOMPARE(view()->zoom(), 150);
    // A new window stands for the next run of the program; the settings are not cleared in
    // between.
    openWindow();
    QCOMPARE(view()->zoom(), 150);
    QCOMPARE(view()->size(), QSize(696, 701));
    // The temporary is destroyed at the end of the statement, and the value is there when the next
    // window reads it.
    QSettings(QStringLiteral("Gridwinkle"), QStringLiteral("Gridwinkle")).setValue("view/zoom", 137);
    openWindow();
    QCOMPARE(view()->zoom(), 100);  // not a step: the actual size
}

// The real mouse on the real widget, at the centre of each mark as it is drawn at the zoom.
void TestKeys::clicksHitTheirMarkAtEveryZoom() {
    for (int zoom : BoardView::kZoomSteps) {
        view()->setZoom(zoom);
        // Digits 1 and 9 of the first cell, digit 5 of the middle cell 40 (9 * 40 + 4 = 364), and
        // digits 1 and 9 of the last cell.
        for (int m : {0, 8, 364, 720, 728}) {
            // Scaled as floating point and rounded once at the end, so that a zoom such as 125
            // percent doesn't lose its fraction early.
            const QPoint centre = (QPointF(markCentre(game(), m)) * zoom / 100.0).toPoint();
            QCOMPARE(view()->hitAt(centre), (gw::Hit{gw::Hit::Kind::Mark, gw::Index(m)}));
            // Read anew each time because the clicks add up: a mark taken away at one zoom is
            // absent at the next, and the click there must bring it back.
            const bool present = !game().board.markText(m).empty();
            uitest::click(view(), centre);
            QVERIFY2(game().board.markText(m).empty() == present, qPrintable(QString("mark %1 at %2 %").arg(m).arg(zoom)));
        }
    }
}

void TestKeys::helpListsTheKeys() {
    // The help goes through the platform's message call, which the scripted platform records, so
    // no dialog blocks the test.
    item("KeysMenu")->trigger();
    QCOMPARE(platform_->messages.size(), size_t(1));
    QCOMPARE(platform_->messages[0].title, std::string("Keys"));
    for (const char* key : {"Arrow keys", "1 to 9", "Ctrl+1 to 9", "Delete, Backspace", "Alt+1 to 9", "Ctrl+0", "Ctrl+Alt+1 to 9", "Ctrl+Alt+0"})
        QVERIFY2(platform_->messages[0].text.find(key) != std::string::npos, key);
}

// Widgets need a QApplication, which this macro creates when the test includes Qt Widgets.
QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
