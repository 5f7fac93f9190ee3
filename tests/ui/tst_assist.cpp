// SPDX-License-Identifier: GPL-3.0-or-later
// Help's Hint and Check, and the status line after Think, through the real window: what
// they say, what they highlight and for how long, and that they change nothing.
#include "game/game.h"
#include "ui/boardview.h"
#include "ui/mainwindow.h"
#include "uitest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <memory>

using uitest::markCentre;

namespace {

// Top95's first puzzle: Think's first step is a hidden single.
const std::string kTop95First = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
// Kaggle sample, first puzzle: singles alone solve it.
const std::string kPuzzle = "..43..2.9..5..9..1.7..6..43..6..2.8719...74...5..83...6.....1.5..35.869..4291.3..";

using uitest::cell;
using uitest::mark;

// Every file of the current folder with its bytes.
QMap<QString, QByteArray> folder() {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir::current().entryList(QDir::Files)) {
        QFile file(name);
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return files;
}

}  // namespace

class TestAssist : public QObject {
    Q_OBJECT

    std::unique_ptr<uitest::ScratchFolder> scratch_;
    std::unique_ptr<gw::test::ScriptedPlatform> platform_;
    std::unique_ptr<MainWindow> window_;

    gw::Game& game() { return window_->game(); }
    BoardView* view() { return window_->boardView(); }
    QAction* item(const char* name) { return window_->findChild<QAction*>(QString::fromLatin1(name)); }
    void hint() { QTest::keyClick(window_.get(), Qt::Key_H, Qt::ControlModifier); }
    // Keeps only `digits` among the marks of the cell, by clicking the others away.
    void keepMarks(int row, int column, QString digits) {
        for (int d = 1; d <= 9; ++d)
            if (!digits.contains(QChar('0' + d))) game().toggleMark(gw::Index(mark(row, column, d)));
    }
    // The tinted marks (m) and big digits (k), as "m:kind" and "k:kind", kind 1 Digit, 2 Hint, 3 Problem.
    QStringList tints() {
        QStringList out;
        for (int m = 0; m < gw::kMarks; ++m)
            if (view()->markTint(m) != Tint::None) out << QStringLiteral("m%1:%2").arg(m).arg(int(view()->markTint(m)));
        for (int k = 0; k < gw::kCells; ++k)
            if (view()->cellTint(k) != Tint::None) out << QStringLiteral("k%1:%2").arg(k).arg(int(view()->cellTint(k)));
        return out;
    }
    static QString tinted(std::initializer_list<int> marks, Tint tint, std::initializer_list<int> cells = {}) {
        QStringList out;
        for (const int m : marks) out << QStringLiteral("m%1:%2").arg(m).arg(int(tint));
        for (const int k : cells) out << QStringLiteral("k%1:%2").arg(k).arg(int(tint));
        return out.join(' ');
    }

private slots:
    void init();
    void cleanup();

    void helpMenuLeadsWithHintAndCheck();
    void hintShowsThinksNextStepAndChangesNothing();
    void applyHintMakesTheStepAndUndoTakesItBack();
    void hintHighlights_data();
    void hintHighlights();
    void checkShowsTheProblemsAndChangesNothing_data();
    void checkShowsTheProblemsAndChangesNothing();
    void printShowsNoHighlight();
    void thinkSaysWhatItDid();
};

void TestAssist::init() {
    scratch_ = std::make_unique<uitest::ScratchFolder>();
    platform_ = std::make_unique<gw::test::ScriptedPlatform>();
    window_ = std::make_unique<MainWindow>(platform_.get());
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestAssist::cleanup() {
    QVERIFY2(!platform_->unexpected, "a question or file dialog that the test did not script");
    window_.reset();
    platform_.reset();
    scratch_.reset();
}

void TestAssist::helpMenuLeadsWithHintAndCheck() {
    const QList<QAction*> help = window_->findChild<QMenu*>(QStringLiteral("HelpMenu"))->actions();
    QVERIFY(help.size() >= 4);
    QCOMPARE(help[0]->objectName(), QStringLiteral("HintMenu"));
    QCOMPARE(help[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QCOMPARE(help[1]->objectName(), QStringLiteral("ApplyHintMenu"));
    QCOMPARE(help[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    QCOMPARE(help[2]->objectName(), QStringLiteral("CheckMenu"));
    QVERIFY(help[3]->isSeparator());
}

// Ctrl+H shows the step and the digit it places; the board, Undo and every file stay as
// they were; the next gesture takes the highlight off.
void TestAssist::hintShowsThinksNextStepAndChangesNothing() {
    uitest::enterPuzzle(game(), kTop95First);
    const gw::BoardState board = game().board.state();
    const auto files = folder();
    QVERIFY(game().undoEnabled);

    hint();
    QCOMPARE(window_->status(), QStringLiteral("r6c2 = 4: hidden single, the only place for 4 in column 2"));
    QCOMPARE(tints().join(' '), tinted({mark(6, 2, 4)}, Tint::Hint));
    QVERIFY(game().board.state() == board);
    QVERIFY(game().undoEnabled);
    QVERIFY(item("UndoMenu")->isEnabled());
    QCOMPARE(folder(), files);

    uitest::click(view(), markCentre(game(), mark(1, 2, 1)));
    QVERIFY(!view()->hasTints());
    item("UndoMenu")->trigger();  // Undo takes back the click, not anything of the hint's
    QVERIFY(game().board.state() == board);
}

// Ctrl+Shift+H makes the step that Hint shows, as the gestures would, after one undo
// snapshot: one Undo brings the board back.
void TestAssist::applyHintMakesTheStepAndUndoTakesItBack() {
    uitest::enterPuzzle(game(), kTop95First);
    const gw::BoardState board = game().board.state();
    QTest::keyClick(window_.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window_->status(), QStringLiteral("Hint applied: r6c2 = 4: hidden single, the only place for 4 in column 2"));
    QVERIFY(game().board.bigVisible(gw::cellAt(5, 1)));
    QCOMPARE(game().board.bigText(gw::cellAt(5, 1)), std::string_view("4"));
    QVERIFY(!game().board.markPresent(mark(6, 5, 4)));  // a peer's mark goes as with a double-click
    QVERIFY(item("UndoMenu")->isEnabled());
    item("UndoMenu")->trigger();
    QVERIFY(game().board.state() == board);

    // A removal step takes the marks out, and says so.
    game().board.restore(gw::startingBoard().state());
    keepMarks(1, 1, "12");
    keepMarks(1, 2, "12");
    item("ApplyHintMenu")->trigger();
    QVERIFY(window_->status().startsWith(QStringLiteral("Hint applied: naked pair r1c1, r1c2 holds 1 and 2 in row 1")));
    for (int c = 3; c <= 9; ++c) QVERIFY(!game().board.markPresent(mark(1, c, 1)) && !game().board.markPresent(mark(1, c, 2)));
}

void TestAssist::hintHighlights_data() {
    QTest::addColumn<QString>("board");  // "pair", "clash" or "trial"
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("tinted");
    // The pair's marks in green, the marks that it removes in red.
    QStringList pair;
    pair << tinted({mark(1, 1, 1), mark(1, 1, 2), mark(1, 2, 1), mark(1, 2, 2)}, Tint::Hint);
    for (int c = 3; c <= 9; ++c) pair << tinted({mark(1, c, 1), mark(1, c, 2)}, Tint::Problem);
    QTest::newRow("naked pair") << "pair"
                                << "naked pair r1c1, r1c2 holds 1 and 2 in row 1: removes 1 and 2 from r1c3, r1c4, "
                                   "r1c5, r1c6, r1c7, r1c8, r1c9"
                                << pair.join(' ');
    // The ring is an XY-Wing: its three cells' marks in green, the mark it removes in red.
    QTest::newRow("xy-wing") << "trial"
                             << "XY-Wing: pivot r5c5 (3, 4) with pincers r1c5 (1, 3) and r5c1 (1, 4): removes 1 from r1c1"
                             << tinted({mark(1, 5, 1), mark(1, 5, 3), mark(5, 1, 1), mark(5, 1, 4), mark(5, 5, 3),
                                        mark(5, 5, 4)},
                                       Tint::Hint) + ' ' + tinted({mark(1, 1, 1)}, Tint::Problem);
    // The unit at fault in red: its solved cells' digits, its unsolved cells' marks.
    QStringList row;
    for (int c = 1; c <= 9; ++c) {
        const char given = kPuzzle[std::size_t(c - 1)];
        if (c == 1 || given != '.') {
            row << tinted({}, Tint::Problem, {cell(1, c)});
        } else {
            for (int d = 1; d <= 9; ++d) row << tinted({mark(1, c, d)}, Tint::Problem);
        }
    }
    QTest::newRow("inconsistent") << "clash" << "inconsistent: row 1 holds 4 twice, in r1c1 and r1c3" << row.join(' ');
}

void TestAssist::hintHighlights() {
    QFETCH(QString, board);
    QFETCH(QString, status);
    QFETCH(QString, tinted);
    if (board == "pair") {
        keepMarks(1, 1, "12");
        keepMarks(1, 2, "12");
    } else if (board == "trial") {
        // Four two-mark cells in a ring: Think needs a trial to find that 1 in r1c1 empties
        // r5c5; the ladder sees an XY-Wing.
        keepMarks(1, 1, "12");
        keepMarks(1, 5, "13");
        keepMarks(5, 5, "34");
        keepMarks(5, 1, "14");
    } else {
        uitest::enterPuzzle(game(), kPuzzle);
        uitest::doubleClick(view(), markCentre(game(), mark(1, 1, 4)));
    }
    const gw::BoardState before = game().board.state();
    item("HintMenu")->trigger();
    QCOMPARE(window_->status(), status);
    QStringList got = tints(), want = tinted.split(' ');
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    QCOMPARE(got, want);
    QVERIFY(game().board.state() == before);
    QVERIFY(!QFile::exists(QStringLiteral("postulation.qzl")));
}

void TestAssist::checkShowsTheProblemsAndChangesNothing_data() {
    QTest::addColumn<QString>("gestures");  // on the puzzle: "click:M", "dclick:M"
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("tinted");
    QTest::newRow("ok") << "" << "solutions: one; with marks: one; ok" << "";
    QTest::newRow("lost mark") << QStringLiteral("click:%1").arg(mark(1, 1, 8))
                               << "solutions: one; with marks: none; lost r1c1 8; mistake"
                               << tinted({mark(1, 1, 8)}, Tint::Problem);
    QTest::newRow("clash") << QStringLiteral("dclick:%1").arg(mark(9, 1, 1))
                           << "solutions: none; with marks: none; clash r5c1 r9c1 1; clash r9c1 r9c5 1; mistake"
                           << tinted({}, Tint::Problem, {cell(5, 1), cell(9, 1), cell(9, 5)});
    QTest::newRow("suspect") << QStringLiteral("dclick:%1").arg(mark(1, 2, 1))
                             << "solutions: none; with marks: none; suspect r1c2 1; mistake"
                             << tinted({}, Tint::Problem, {cell(1, 2)});
}

void TestAssist::checkShowsTheProblemsAndChangesNothing() {
    QFETCH(QString, gestures);
    QFETCH(QString, status);
    QFETCH(QString, tinted);
    uitest::enterPuzzle(game(), kPuzzle);
    for (const QString& g : gestures.split(' ', Qt::SkipEmptyParts)) {
        const int m = g.section(':', 1).toInt();
        if (g.startsWith("click:")) uitest::click(view(), markCentre(game(), m));
        else uitest::doubleClick(view(), markCentre(game(), m));
    }
    const gw::BoardState before = game().board.state();
    const auto files = folder();
    item("CheckMenu")->trigger();
    QCOMPARE(window_->status(), status);
    QStringList got = tints(), want = tinted.split(' ', Qt::SkipEmptyParts);
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    QCOMPARE(got, want);
    QVERIFY(game().board.state() == before);
    QCOMPARE(folder(), files);
    item("ThinkMenu")->trigger();  // the next command takes the highlight off
    platform_->messages.clear();
    QVERIFY(!view()->hasTints());
}

// The printed page is the same with a hint's highlight on the screen as without it.
void TestAssist::printShowsNoHighlight() {
    keepMarks(1, 1, "12");
    keepMarks(1, 2, "12");
    QImage plain(1200, 1600, QImage::Format_RGB32), highlighted(1200, 1600, QImage::Format_RGB32);
    QCOMPARE(view()->print(plain).english(), std::string());
    hint();
    QVERIFY(view()->hasTints());
    QCOMPARE(view()->print(highlighted).english(), std::string());
    QVERIFY(highlighted == plain);
}

void TestAssist::thinkSaysWhatItDid() {
    uitest::enterPuzzle(game(), kPuzzle);
    const auto givens = std::count_if(kPuzzle.begin(), kPuzzle.end(), [](char c) { return c != '.'; });
    item("ThinkMenu")->trigger();
    QCOMPARE(window_->status(), QStringLiteral("Think placed %1 digits, removed 0 marks and made 0 trials; the board is solved.")
                                    .arg(81 - givens));
    QVERIFY(platform_->messages.empty());

    platform_->answers.push_back(gw::Answer::Yes);
    item("ResetMenu")->trigger();
    keepMarks(1, 1, "");
    item("ThinkMenu")->trigger();
    QCOMPARE(window_->status(),
             QStringLiteral("Think placed 0 digits, removed 0 marks and made 0 trials; the board is inconsistent."));
    QCOMPARE(platform_->messages.size(), std::size_t(1));
    QCOMPARE(platform_->messages.front().text, std::string("Something has gone horribly wrong"));
}

QTEST_MAIN(TestAssist)
#include "tst_assist.moc"
