// SPDX-License-Identifier: GPL-3.0-or-later
// The board through Qt's accessibility interfaces, as a screen reader reads it: a 9 × 9
// table of named cells, their readings, the focus cell, and the changes announced.
#include "game/game.h"
#include "ui/boardview.h"
#include "ui/mainwindow.h"
#include "uitest.h"

#include <QAccessible>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

struct Announcement {
    QAccessible::Event type;
    int child;
};

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    uitest::ScratchFolder scratch_;
    std::unique_ptr<gw::test::ScriptedPlatform> platform_;
    std::unique_ptr<MainWindow> window_;
    // What the board sent to assistive technology. Qt passes it on only while a screen
    // reader listens, which no test machine has, so the board's own record of it is read.
    std::vector<Announcement> announcements;

    BoardView* view() { return window_->boardView(); }
    QAccessibleTableInterface* table() { return QAccessible::queryAccessibleInterface(view())->tableInterface(); }
    QAccessibleInterface* cell(int row, int column) { return table()->cellAt(row - 1, column - 1); }
    QString reading(int row, int column) { return cell(row, column)->text(QAccessible::Value); }
    // The table's children whose announcements of `type` arrived, in order.
    QList<int> announced(QAccessible::Event type) const {
        QList<int> children;
        for (const Announcement& a : announcements)
            if (a.type == type) children << a.child;
        return children;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void boardIsANineByNineTableOfNamedCells();
    void cellsReadAsTheirDigitOrTheirCandidates();
    void focusCellIsReportedAsFocused();
    void changesAreAnnounced();
};

void TestAccessibility::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void TestAccessibility::init() {
    platform_ = std::make_unique<gw::test::ScriptedPlatform>();
    window_ = std::make_unique<MainWindow>(platform_.get());
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QVERIFY(view()->hasFocus());
    announcements.clear();
    connect(view(), &BoardView::announced, this,
            [this](QAccessible::Event type, int child) { announcements.push_back({type, child}); });
}

void TestAccessibility::cleanup() {
    window_.reset();
    platform_.reset();
}

void TestAccessibility::boardIsANineByNineTableOfNamedCells() {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(view());
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->childCount(), 81);
    QCOMPARE(table()->rowCount(), 9);
    QCOMPARE(table()->columnCount(), 9);
    QVERIFY(!table()->cellAt(9, 0) && !table()->cellAt(0, -1));
    for (auto [row, column] : {std::pair{1, 1}, {4, 5}, {9, 9}, {2, 8}}) {
        QAccessibleInterface* c = cell(row, column);
        QCOMPARE(c->role(), QAccessible::Cell);
        QCOMPARE(c->text(QAccessible::Name), QString("row %1, column %2").arg(row).arg(column));
        QCOMPARE(c->tableCellInterface()->rowIndex(), row - 1);
        QCOMPARE(c->tableCellInterface()->columnIndex(), column - 1);
        QCOMPARE(c->parent(), board);
        QCOMPARE(board->child(board->indexOfChild(c)), c);
        // Its place on the screen is the cell's box, and the board finds the cell there.
        const QRect box = view()->cellRect(gw::cellAt(row - 1, column - 1));
        QCOMPARE(c->rect(), QRect(view()->mapToGlobal(box.topLeft()), box.size()));
        QCOMPARE(board->childAt(c->rect().center().x(), c->rect().center().y()), c);
    }
}

void TestAccessibility::cellsReadAsTheirDigitOrTheirCandidates() {
    QCOMPARE(reading(1, 1), QString("candidates 1 2 3 4 5 6 7 8 9"));
    gw::Game& game = window_->game();
    uitest::doubleClick(view(), uitest::markCentre(game, gw::markOf(gw::cellAt(0, 0), 5)));
    for (int d : {3, 8}) uitest::click(view(), uitest::markCentre(game, gw::markOf(gw::cellAt(0, 1), d)));
    QCOMPARE(reading(1, 1), QString("5"));
    QCOMPARE(reading(1, 2), QString("candidates 1 2 4 6 7 9"));
    QCOMPARE(reading(9, 9), QString("candidates 1 2 3 4 5 6 7 8 9"));
    for (int m = 9 * gw::cellAt(8, 8); m < 9 * gw::cellAt(8, 8) + 9; ++m) game.board.clearMark(m);
    QCOMPARE(reading(9, 9), QString("no candidates"));
}

void TestAccessibility::focusCellIsReportedAsFocused() {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(view());
    QVERIFY(cell(1, 1)->state().focused);
    QCOMPARE(board->focusChild(), cell(1, 1));
    QTest::keyClick(view(), Qt::Key_Down);
    QVERIFY(!cell(1, 1)->state().focused);
    QVERIFY(cell(2, 1)->state().focused);
    QCOMPARE(board->focusChild(), cell(2, 1));
    QCOMPARE(announced(QAccessible::Focus), QList<int>({9}));
    uitest::click(view(), uitest::markCentre(window_->game(), gw::markOf(gw::cellAt(6, 7), 1)));
    QVERIFY(cell(7, 8)->state().focused);
}

void TestAccessibility::changesAreAnnounced() {
    gw::Game& game = window_->game();
    uitest::click(view(), uitest::markCentre(game, gw::markOf(gw::cellAt(0, 0), 5)));
    QCOMPARE(announced(QAccessible::ValueChanged), QList<int>({0}));
    announcements.clear();
    // The second click of the double-click brings the mark back, then places 5: the cell
    // and the twenty peers that lose their 5.
    uitest::doubleClick(view(), uitest::markCentre(game, gw::markOf(gw::cellAt(0, 0), 5)));
    QList<int> changed = announced(QAccessible::ValueChanged);
    QCOMPARE(changed.size(), 1 + 21);  // the click, then the placement
    QCOMPARE(announced(QAccessible::DescriptionChanged), changed);
    changed.removeFirst();
    std::sort(changed.begin(), changed.end());
    QCOMPARE(changed, QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 20, 27, 36, 45, 54, 63, 72}));
    announcements.clear();
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(announced(QAccessible::ValueChanged).size(), 21);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
