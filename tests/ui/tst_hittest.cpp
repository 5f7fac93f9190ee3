// SPDX-License-Identifier: GPL-3.0-or-later
// The element that takes the mouse at a point, for a table of points on a few boards,
// and every element's centre hitting that element.
#include "game/game.h"
#include "board/hittest.h"
#include "uitest.h"

#include <QTest>

using gw::Hit;
Q_DECLARE_METATYPE(Hit::Kind)

namespace {

// The boards of the table, by name; each starts from the starting board.
void prepare(gw::Game& game, const QString& name) {
    auto place = [&](int k, int d) { game.doubleClickMark(gw::markOf(k, d)); };
    if (name == "cell 40 solved") place(40, 5);
    if (name == "cells 0 and 1 solved") {
        place(0, 1);
        place(1, 2);
    }
    if (name == "overlay") {
        game.overlay.label1Visible = game.overlay.label2Visible = true;
        game.overlay.label1Opaque = true;
    }
    if (name == "overlay text alone") game.overlay.label2Visible = true;
}

}  // namespace

class TestHitTest : public QObject {
    Q_OBJECT

    uitest::ScratchFolder scratch_;  // the gestures write autosave.qzl

private slots:
    void table_data();
    void table();
    void everyMarkCentreHitsItsMark();
    void everyBigDigitCentreHitsItsDigit();
};

void TestHitTest::table_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Hit::Kind>("kind");
    QTest::addColumn<int>("index");
    const auto mark = Hit::Kind::Mark, big = Hit::Kind::Big, none = Hit::Kind::None;

    // Edges: every element stands 15 twips lower than designed after the start-up.
    QTest::newRow("mark 0 at its top left corner") << "start" << 240 << 255 << mark << 0;
    QTest::newRow("the strip above mark 0 left by the start-up is empty") << "start" << 240 << 254 << none << -1;
    QTest::newRow("left of the board") << "start" << 239 << 300 << none << -1;
    QTest::newRow("mark 4, digit 5 of cell 0") << "start" << 600 << 615 << mark << 4;
    QTest::newRow("mark 728, its last twip") << "start" << 6734 << 6749 << mark << 728;
    QTest::newRow("just right of mark 728") << "start" << 6735 << 6749 << none << -1;
    QTest::newRow("just below mark 728") << "start" << 6734 << 6750 << none << -1;
    // Stacking inside a family: the higher index lies on top in the 15-twip overlaps.
    QTest::newRow("marks 0 and 1 overlap: mark 1 is on top") << "start" << 480 << 300 << mark << 1;
    QTest::newRow("the last twip of mark 0 before the overlap") << "start" << 479 << 300 << mark << 0;
    // Lines and outlines are painted over the marks but take no pointer.
    QTest::newRow("a grid line lets the pointer through to mark 9") << "start" << 960 << 400 << mark << 9;
    QTest::newRow("an outline lets the pointer through to mark 81") << "start" << 2400 << 300 << mark << 81;
    // Solved cells: the big digit takes the pointer, its hidden marks do not.
    QTest::newRow("a solved cell's big digit") << "cell 40 solved" << 3500 << 3500 << big << 40;
    QTest::newRow("the big digit's top left corner lies under the neighbours' marks")
        << "cell 40 solved" << 3120 << 3135 << mark << 353;
    QTest::newRow("the big digit's first twip clear of its neighbours") << "cell 40 solved" << 3135 << 3150 << big << 40;
    QTest::newRow("the neighbour's mark lies over the big digit") << "cell 40 solved" << 3125 << 3200 << mark << 353;
    QTest::newRow("the same point with cell 40 unsolved: its own mark") << "start" << 3125 << 3200 << mark << 360;
    QTest::newRow("two big digits overlap: cell 1 is on top") << "cells 0 and 1 solved" << 965 << 600 << big << 1;
    // The busy overlay swallows the pointer over the board, and only there.
    QTest::newRow("the overlay covers mark 0") << "overlay" << 300 << 300 << none << -1;
    QTest::newRow("the overlay covers a solved cell's place too") << "overlay" << 3500 << 3500 << none << -1;
    QTest::newRow("the overlay text alone covers mark 331") << "overlay text alone" << 2700 << 3100 << none << -1;
    QTest::newRow("just left of the overlay text: mark 330") << "overlay text alone" << 2600 << 3100 << mark << 330;
}

void TestHitTest::table() {
    QFETCH(QString, board);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Hit::Kind, kind);
    QFETCH(int, index);
    gw::test::ScriptedPlatform platform;
    gw::Game game(platform);
    prepare(game, board);
    const Hit hit = gw::hitTest(game.board, game.overlay, x, y);
    QCOMPARE(int(hit.kind), int(kind));
    QCOMPARE(int(hit.index), index);
}

void TestHitTest::everyMarkCentreHitsItsMark() {
    gw::test::ScriptedPlatform platform;
    gw::Game game(platform);
    for (int m = 0; m < gw::kMarks; ++m) {
        const gw::Rect r = game.board.markRect(m);
        const Hit hit = gw::hitTest(game.board, game.overlay, r.left + r.width / 2, r.top + r.height / 2);
        QVERIFY2(hit == (Hit{Hit::Kind::Mark, gw::Index(m)}), qPrintable(QString("mark %1").arg(m)));
    }
}

void TestHitTest::everyBigDigitCentreHitsItsDigit() {
    gw::test::ScriptedPlatform platform;
    gw::Game game(platform);
    for (int k = 0; k < gw::kCells; ++k) game.board.setBigVisible(k, true);
    for (int k = 0; k < gw::kCells; ++k) {
        const gw::Rect r = game.board.bigRect(k);
        const Hit hit = gw::hitTest(game.board, game.overlay, r.left + r.width / 2, r.top + r.height / 2);
        QVERIFY2(hit == (Hit{Hit::Kind::Big, gw::Index(k)}), qPrintable(QString("cell %1").arg(k)));
    }
}

QTEST_GUILESS_MAIN(TestHitTest)
#include "tst_hittest.moc"
