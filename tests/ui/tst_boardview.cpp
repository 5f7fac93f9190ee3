// SPDX-License-Identifier: GPL-3.0-or-later
// The board's view: what it paints for the screen and the printer, and how presses and
// releases on it become clicks and double-clicks on its elements.
#include "board/layout.h"
#include "game/game.h"
#include "ui/boardview.h"
#include "uitest.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <set>

using uitest::bigCentre;
using uitest::markCentre;

namespace {

// How many pixels of `rect`, one pixel in from its edges, are not `colour`.
int pixelsOtherThan(const QImage& image, QRect rect, const QColor& colour) {
    int n = 0;
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if (image.pixelColor(x, y) != colour) ++n;
    return n;
}

// How many pixels of `rect` are exactly `colour`.
int pixelsOf(const QImage& image, QRect rect, const QColor& colour) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

// The pixel rows and columns on which a grid line or a quadrant outline's border lies.
bool onALineOrBorder(int x, int y) {
    static const std::set<int> at = {15, 16, 17, 64, 112, 159, 160, 161, 208, 256, 303, 304, 305, 352, 400, 447, 448, 449};
    return at.count(x) || at.count(y);
}

// The bounding box of the text's ink inside `rect`: pixels that are neither white nor a
// line's or an outline's.
QRect inkIn(const QImage& image, QRect rect) {
    QRect ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (!onALineOrBorder(x, y) && image.pixelColor(x, y) != QColor(Qt::white)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// A mark's square in pixels as the layout gives it, after the start-up's one-pixel nudge:
// cell (r, c) at 240 + 720·c, 240 + 720·r twips, digit d at 240 twips steps inside it.
QRect layoutMarkRect(int row, int column, int digit) {
    const int x = 240 + 720 * column + 240 * ((digit - 1) % 3), y = 240 + 720 * row + 240 * ((digit - 1) / 3) + 15;
    return {x / 15, y / 15, 17, 17};
}

// Digit 5 of cells 0, 40 and 80: marks in the middle of their cells, which no line or
// outline crosses.
constexpr int kClearMarks[] = {4, 364, 724};

}  // namespace

class TestBoardView : public QObject {
    Q_OBJECT

    uitest::ScratchFolder scratch_;
    gw::test::ScriptedPlatform platform_;
    std::unique_ptr<gw::Game> game_;
    std::unique_ptr<BoardView> view_;
    std::vector<QString> events_;  // the view's signals, in order

    QImage paint() const {
        QImage image(view_->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        view_->screenPainter().paint(painter);
        return image;
    }
    QColor role(QPalette::ColorGroup group, QPalette::ColorRole r) const { return view_->palette().color(group, r); }
    QRect markRect(int m) const { return BoardView::pixelRect(game_->board.markRect(m)); }
    QRect bigRect(int k) const { return BoardView::pixelRect(game_->board.bigRect(k)); }

private slots:
    void init();
    void cleanup();

    void sizeIsTheClientArea();
    void startingBoardShowsEveryMark();
    void absentMarkIsABlankSquare();
    void whiteMarksVanish();
    void solvedCellShowsItsDigitInsteadOfItsMarks();
    void grabbedLinesAndOutlinesStandOnTheirPixels();
    void grabbedMarksAndDigitsStandWhereTheLayoutPutsThem();
    void overlayHidesTheBoardButShowsItsText();
    void printsToAPrinter();
    void printScalesToFitThePage_data();
    void printScalesToFitThePage();

    void clickOnAMark();
    void pressAndReleaseOnDifferentMarksIsNoClick();
    void otherButtonsDoNothing();
    void doubleClickOnAMarkIsAClickThenADoubleClick();
    void bigDigitTakesOnlyTheDoubleClick();
    void doubleClickOnAnotherElementStartsANewClick();
    void clickBesideTheBoardDoesNothing();
};

void TestBoardView::init() {
    game_ = std::make_unique<gw::Game>(platform_);
    view_ = std::make_unique<BoardView>(*game_);
    events_.clear();
    connect(view_.get(), &BoardView::markClicked, this, [this](int m) { events_.push_back(QString("click %1").arg(m)); });
    connect(view_.get(), &BoardView::markDoubleClicked, this,
            [this](int m) { events_.push_back(QString("double-click %1").arg(m)); });
    connect(view_.get(), &BoardView::bigDoubleClicked, this,
            [this](int k) { events_.push_back(QString("big double-click %1").arg(k)); });
}

void TestBoardView::cleanup() {
    view_.reset();
    game_.reset();
}

void TestBoardView::sizeIsTheClientArea() {
    // 6960 × 7005 twips at 15 twips to the pixel.
    QCOMPARE(view_->size(), QSize(464, 467));
    QCOMPARE(view_->minimumSize(), view_->maximumSize());
}

void TestBoardView::startingBoardShowsEveryMark() {
    const QImage image = paint();
    for (int m : kClearMarks) QVERIFY2(pixelsOtherThan(image, markRect(m), Qt::white) > 0, qPrintable(QString::number(m)));
    // The digits are grey: their antialiased pixels lie between the marks' ink (the theme's
    // grey text, made dark enough to read) and white.
    const QColor grey = BoardInk::forScreen(view_->palette()).marks;
    const QRect r = markRect(4);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) QVERIFY(image.pixelColor(x, y).lightness() >= grey.lightness());
}

void TestBoardView::absentMarkIsABlankSquare() {
    game_->board.clearMark(4);
    QCOMPARE(pixelsOtherThan(paint(), markRect(4), Qt::white), 0);
}

void TestBoardView::whiteMarksVanish() {
    // What the Print command does for a print without marks.
    for (int m = 0; m < gw::kMarks; ++m) game_->board.setMarkColour(m, gw::kWhite);
    const QImage image = paint();
    for (int m : kClearMarks) QCOMPARE(pixelsOtherThan(image, markRect(m), Qt::white), 0);
}

void TestBoardView::solvedCellShowsItsDigitInsteadOfItsMarks() {
    game_->toggleMark(gw::markOf(40, 5));
    game_->placeMark(gw::markOf(40, 5));
    const QImage image = paint();
    const QRect big = bigRect(40);
    QVERIFY(pixelsOf(image, big, role(QPalette::Active, QPalette::ButtonText)) > 20);
    // None of the cell's own marks is painted: no grey pixel inside the cell.
    QCOMPARE(pixelsOf(image, big.adjusted(1, 1, -1, -1), BoardInk::forScreen(view_->palette()).marks), 0);
}

void TestBoardView::grabbedLinesAndOutlinesStandOnTheirPixels() {
    // What the screen shows at 96 dots per inch, 15 twips to the pixel.
    QCOMPARE(view_->logicalDpiX(), 96);
    const QImage image = view_->grab().toImage();
    QCOMPARE(image.devicePixelRatio(), 1.0);
    const QColor line = role(QPalette::Active, QPalette::WindowText);
    const QColor navy(0, 0, 128);

    // The twelve grid lines, one pixel wide, from pixel 16 to 448 along their length, drawn
    // over everything else of the board. Beside them lie marks (at the middle of a cell's
    // side, a mark's white margin), never another line pixel.
    for (const int at : {64, 112, 208, 256, 352, 400}) {
        for (int along = 16; along <= 448; ++along) {
            QCOMPARE(image.pixelColor(at, along), line);  // Line1: a column boundary
            QCOMPARE(image.pixelColor(along, at), line);  // Line2, Line3: a row boundary
        }
        for (const int side : {at - 1, at + 1}) {
            QVERIFY(image.pixelColor(side, 40) != line);
            QVERIFY(image.pixelColor(40, side) != line);
        }
    }
    QVERIFY(image.pixelColor(64, 15) != line);  // the lines stop at the outlines
    QVERIFY(image.pixelColor(64, 450) != line);

    // The nine outlines: 145 pixels square from (16 + 144·(q mod 3), 16 + 144·Int(q / 3)),
    // a navy border three pixels wide centred on each edge, so the shared edge of two
    // neighbours is one border three pixels wide.
    for (int q = 0; q < 9; ++q) {
        const int left = 16 + 144 * (q % 3), top = 16 + 144 * (q / 3), right = left + 144, bottom = top + 144;
        const QString where = QString("outline %1").arg(q);
        for (const int y : {top + 40, top + 90}) {  // rows clear of the horizontal lines
            for (const int x : {left - 1, left, left + 1, right - 1, right, right + 1})
                QVERIFY2(image.pixelColor(x, y) == navy, qPrintable(where));
            for (const int x : {left - 2, left + 2, right - 2, right + 2})
                QVERIFY2(image.pixelColor(x, y) != navy, qPrintable(where));
        }
        for (const int x : {left + 40, left + 90}) {
            for (const int y : {top - 1, top, top + 1, bottom - 1, bottom, bottom + 1})
                QVERIFY2(image.pixelColor(x, y) == navy, qPrintable(where));
            for (const int y : {top - 2, top + 2, bottom - 2, bottom + 2})
                QVERIFY2(image.pixelColor(x, y) != navy, qPrintable(where));
        }
    }
}

void TestBoardView::grabbedMarksAndDigitsStandWhereTheLayoutPutsThem() {
    // Digit 7 placed in cell 40 (row 4, column 4), and mark 2 of cell 0 taken away.
    game_->toggleMark(gw::markOf(40, 7));
    game_->placeMark(gw::markOf(40, 7));
    game_->toggleMark(gw::markOf(0, 2));
    const QImage image = view_->grab().toImage();

    // Every shown mark's digit is in its own square, centred across it, from its top.
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            for (int d = 1; d <= 9; ++d) {
                const QRect square = layoutMarkRect(row, column, d);
                const QRect ink = inkIn(image, square);
                const QString where = QString("row %1 column %2 digit %3").arg(row).arg(column).arg(d);
                const int k = gw::cellAt(row, column);
                if (k == 40 || (k == 0 && d == 2) || (d == 7 && (row == 4 || column == 4 || k / 9 == 4))) {
                    if (k != 40) QVERIFY2(ink.isNull(), qPrintable(where));  // an absent mark is blank
                    continue;
                }
                QVERIFY2(!ink.isNull(), qPrintable(where));
                QVERIFY2(std::abs(ink.center().x() - square.center().x()) <= 1, qPrintable(where));
                QVERIFY2(ink.top() - square.top() <= 4 && ink.bottom() < square.bottom(), qPrintable(where));
            }
        }
    }
    // The big digit fills cell 40's place, its 49-pixel square at 208, 209: centred
    // across, from the top, in the button-text colour.
    const QRect big(208, 209, 49, 49);
    const QRect ink = inkIn(image, big);
    QVERIFY(!ink.isNull());
    QVERIFY(std::abs(ink.center().x() - big.center().x()) <= 2);
    QVERIFY(ink.top() - big.top() <= 10);
    QVERIFY(ink.height() >= 20);  // a 24-point digit, not a mark's 8 points
    QVERIFY(pixelsOf(image, ink, role(QPalette::Active, QPalette::ButtonText)) > 20);
}

void TestBoardView::overlayHidesTheBoardButShowsItsText() {
    game_->toggleMark(gw::markOf(40, 5));
    game_->placeMark(gw::markOf(40, 5));
    game_->overlay = {true, true, true};
    const QImage image = paint();
    const QColor face = role(QPalette::Active, QPalette::Button);
    for (QPoint p : {markCentre(*game_, 0), QPoint(16, 100), QPoint(64, 100), bigCentre(*game_, 40) + QPoint(0, 20),
                     QPoint(448, 448)})
        QCOMPARE(image.pixelColor(p), face);
    QVERIFY(pixelsOtherThan(image, BoardView::pixelRect(gw::kLabel2Rect), face) > 20);
}

void TestBoardView::printsToAPrinter() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(scratch_.path("board.pdf"));
    QCOMPARE(view_->print(printer).english(), std::string());
    QFile pdf(scratch_.path("board.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(pdf.size() > 2000);
}

void TestBoardView::printScalesToFitThePage_data() {
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QRect>("printed");  // where the client area lands, in page pixels
    // The client area is 464 × 467 pixels; a page twice as wide holds it at twice the size.
    QTest::newRow("tall page: the width decides, at the top") << QSize(928, 1400) << QRect(0, 0, 928, 934);
    QTest::newRow("wide page: the height decides, centred across") << QSize(2000, 934) << QRect(536, 0, 928, 934);
    QTest::newRow("small page: shrunk to fit") << QSize(232, 600) << QRect(0, 0, 232, 233);
}

void TestBoardView::printScalesToFitThePage() {
    QFETCH(QSize, page);
    QFETCH(QRect, printed);
    const QColor paper(255, 0, 255);  // a colour the board never shows
    QImage image(page, QImage::Format_RGB32);
    image.fill(paper);
    QCOMPARE(view_->print(image).english(), std::string());

    QRect covered;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != paper) covered |= QRect(x, y, 1, 1);
    QCOMPARE(covered, printed);
    // Proportions kept: the first vertical and horizontal grid lines (pixel 64 on screen)
    // both land at 64 times the same scale.
    const double scale = printed.width() / 464.0;
    const QColor line = role(QPalette::Active, QPalette::WindowText);
    const int at = int(64 * scale + 0.5);
    if (scale < 1) return;  // a line shrunk below one pixel of the page may vanish
    QCOMPARE(image.pixelColor(printed.left() + at, printed.top() + printed.height() / 4), line);
    QCOMPARE(image.pixelColor(printed.left() + printed.width() / 4, printed.top() + at), line);
}

void TestBoardView::clickOnAMark() {
    uitest::click(view_.get(), markCentre(*game_, 4));
    QCOMPARE(events_, std::vector<QString>{"click 4"});
}

void TestBoardView::pressAndReleaseOnDifferentMarksIsNoClick() {
    QTest::mousePress(view_.get(), Qt::LeftButton, {}, markCentre(*game_, 4));
    QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, markCentre(*game_, 5));
    QVERIFY(events_.empty());
}

void TestBoardView::otherButtonsDoNothing() {
    QTest::mouseClick(view_.get(), Qt::RightButton, {}, markCentre(*game_, 4));
    QTest::mouseDClick(view_.get(), Qt::RightButton, {}, markCentre(*game_, 4));
    QTest::mouseClick(view_.get(), Qt::MiddleButton, {}, markCentre(*game_, 4));
    QVERIFY(events_.empty());
}

void TestBoardView::doubleClickOnAMarkIsAClickThenADoubleClick() {
    uitest::doubleClick(view_.get(), markCentre(*game_, 4));
    QCOMPARE(events_, (std::vector<QString>{"click 4", "double-click 4"}));
}

void TestBoardView::bigDigitTakesOnlyTheDoubleClick() {
    game_->board.setBigVisible(40, true);
    uitest::click(view_.get(), bigCentre(*game_, 40));
    QVERIFY(events_.empty());
    uitest::doubleClick(view_.get(), bigCentre(*game_, 40));
    QCOMPARE(events_, std::vector<QString>{"big double-click 40"});
}

void TestBoardView::doubleClickOnAnotherElementStartsANewClick() {
    // The first click lands on mark 4, the second on mark 5: two clicks, no double-click.
    uitest::click(view_.get(), markCentre(*game_, 4));
    QTest::mouseDClick(view_.get(), Qt::LeftButton, {}, markCentre(*game_, 5));
    QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, markCentre(*game_, 5));
    QCOMPARE(events_, (std::vector<QString>{"click 4", "click 5"}));
}

void TestBoardView::clickBesideTheBoardDoesNothing() {
    uitest::doubleClick(view_.get(), QPoint(5, 5));
    uitest::doubleClick(view_.get(), QPoint(460, 460));
    QVERIFY(events_.empty());
}

QTEST_MAIN(TestBoardView)
#include "tst_boardview.moc"
