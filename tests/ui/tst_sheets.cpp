// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzles of a sheet: the ladder's numbers of one seed in order, each with the one
// solution that its givens allow, in reading order.
#include "ladder/levels.h"
#include "ui/sheets.h"

#include <QTest>

#include <atomic>

class TestSheets : public QObject {
    Q_OBJECT

private slots:
    void puzzlesAreTheSeedsNumbersWithTheirSolutions();
    void cancelledMakesNothing();
};

void TestSheets::puzzlesAreTheSeedsNumbersWithTheirSolutions() {
    sheets::SheetRequest request;
    request.level = gw::ladder::Level::Medium;
    request.count = 3;
    request.seed = 20260;
    int told = 0;
    const auto made = sheets::makeSheetPuzzles(request, nullptr, [&](int n) { QCOMPARE(n, ++told); });
    QVERIFY(made);
    QCOMPARE(int(made->size()), 3);
    QCOMPARE(told, 3);
    for (int i = 0; i < 3; ++i) {
        const sheets::SheetPuzzle& sheet = (*made)[std::size_t(i)];
        const auto again = gw::ladder::generateLevel({request.level, false}, request.seed, std::uint64_t(i));
        QVERIFY(again);
        QVERIFY(sheet.puzzle == again->puzzle);
        // Every given kept, every row, column and box holding 1 to 9 once.
        for (int k = 0; k < 81; ++k)
            if (const int given = sheet.puzzle.digit[std::size_t(k)]) QCOMPARE(int(sheet.solution[std::size_t(k)]), given);
        for (int u = 0; u < 9; ++u) {
            int row = 0, column = 0, box = 0;
            for (int j = 0; j < 9; ++j) {
                row |= 1 << sheet.solution[std::size_t(u * 9 + j)];
                column |= 1 << sheet.solution[std::size_t(j * 9 + u)];
                box |= 1 << sheet.solution[std::size_t((u / 3 * 3 + j / 3) * 9 + u % 3 * 3 + j % 3)];
            }
            QCOMPARE(row, 0x3FE);
            QCOMPARE(column, 0x3FE);
            QCOMPARE(box, 0x3FE);
        }
    }
}

void TestSheets::cancelledMakesNothing() {
    std::atomic<bool> cancel = true;
    sheets::SheetRequest request;
    request.count = 2;
    QVERIFY(!sheets::makeSheetPuzzles(request, &cancel));
}

QTEST_GUILESS_MAIN(TestSheets)
#include "tst_sheets.moc"
