// The board's view: what it paints for the screen and the printer, and how presses and
// releases on it become clicks and double-clicks on its elements.
#include "board/game.h"
#include "fakeplatform.h"
#include "ui/boardview.h"
#include "ui/layout.h"
#include "uitest.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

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

// Digit 5 of cells 0, 40 and 80: marks in the middle of their cells, which no line or
// outline crosses.
constexpr int kClearMarks[] = {4, 364, 724};

}  // namespace

class TestBoardView : public QObject {
    Q_OBJECT

    uitest::ScratchFolder scratch_;
    FakePlatform platform_;
    std::unique_ptr<gw::Game> game_;
    std::unique_ptr<BoardView> view_;
    std::vector<QString> events_;  // the view's signals, in order

    QImage paint() const {
        QImage image(view_->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        view_->paintBoard(painter);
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
    void outlinesAreNavyThreePixelsWide();
    void gridLinesAreOnePixelWide();
    void overlayHidesTheBoardButShowsItsText();
    void printsToAPrinter();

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
    // The digits are grey: their antialiased pixels lie between the grey-text colour and white.
    const QColor grey = role(QPalette::Disabled, QPalette::Text);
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
    QCOMPARE(pixelsOf(image, big.adjusted(1, 1, -1, -1), role(QPalette::Disabled, QPalette::Text)), 0);
}

void TestBoardView::outlinesAreNavyThreePixelsWide() {
    const QImage image = paint();
    const QColor navy(0, 0, 128);
    // Quadrant 0's left edge is pixel column 16; the border is centred on it.
    QVERIFY(image.pixelColor(14, 100) != navy);
    for (int x : {15, 16, 17}) QCOMPARE(image.pixelColor(x, 100), navy);
    QVERIFY(image.pixelColor(18, 100) != navy);
    // Quadrants 0 and 1 share column 160, so the border between them is three pixels too.
    QVERIFY(image.pixelColor(158, 100) != navy);
    for (int x : {159, 160, 161}) QCOMPARE(image.pixelColor(x, 100), navy);
    QVERIFY(image.pixelColor(162, 100) != navy);
}

void TestBoardView::gridLinesAreOnePixelWide() {
    const QImage image = paint();
    const QColor line = role(QPalette::Active, QPalette::WindowText);
    // Line1(0) at 960 twips is pixel column 64; it is drawn over the marks on either side.
    QCOMPARE(image.pixelColor(64, 100), line);
    QVERIFY(image.pixelColor(63, 100) != line);
    QVERIFY(image.pixelColor(65, 100) != line);
    // Line2(0) at 960 twips down, pixel row 64.
    QCOMPARE(image.pixelColor(100, 64), line);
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
    QCOMPARE(view_->print(printer), std::string());
    QFile pdf(scratch_.path("board.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(pdf.size() > 2000);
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
