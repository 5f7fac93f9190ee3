// SPDX-License-Identifier: GPL-3.0-or-later
// How the board looks under light and dark themes and at every scale: ink that can be
// read on the squares, lines and outlines of one width all round, equal cells, and
// highlights and the focus frame that leave the ink alone and never reach a print.
#include "game/game.h"
#include "ui/boardink.h"
#include "ui/boardview.h"
#include "uitest.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

QPalette darkPalette() {
    QPalette p;
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) p.setColor(role, QColor(0x35, 0x35, 0x35));
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(role, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7f, 0x7f, 0x7f));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return p;
}

QPalette palette(const QString& name) {
    QPalette p;  // the application's own: a standard light theme
    if (name == "dark") return darkPalette();
    if (name == "light, pale grey text") p.setColor(QPalette::Disabled, QPalette::Text, QColor(0xbe, 0xbe, 0xbe));
    if (name == "light, dark grey text") p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6d, 0x6d, 0x6d));
    return p;
}

int at(int layoutPixel, double scale) { return int(std::floor(layoutPixel * scale + 0.5)); }

// The device rectangle of a layout rectangle, less `inset` device pixels all round.
QRect deviceRect(const QRect& r, double scale, int inset = 0) {
    return QRect(QPoint(at(r.left(), scale), at(r.top(), scale)),
                 QPoint(at(r.left() + r.width(), scale) - 1, at(r.top() + r.height(), scale) - 1))
        .adjusted(inset, inset, -inset, -inset);
}

// The darkest pixel of a rectangle: the core of the text's strokes.
QColor darkest(const QImage& image, const QRect& rect) {
    QColor best = Qt::white;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(best.rgb())) best = image.pixelColor(x, y);
    return best;
}

// The pixels of a rectangle that are not `background`.
QList<QPoint> inkPixels(const QImage& image, const QRect& rect, const QColor& background) {
    QList<QPoint> ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) != background) ink.append({x, y});
    return ink;
}

// Where the text of a square stands: the box round its pixels that are plainly ink, a
// quarter of the way or more from the background's grey to the darkest pixel's.
QRect textBox(const QImage& image, const QRect& rect, const QColor& background) {
    const int paper = qGray(background.rgb()), ink = qGray(darkest(image, rect).rgb());
    QRect box;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (4 * (paper - qGray(image.pixel(x, y))) >= paper - ink) box |= QRect(x, y, 1, 1);
    return box;
}

// Runs of one colour along a row (or a column) of the image: start and length.
struct Run {
    int start, length;
};
QList<Run> runs(const QImage& image, bool across, int at, const QColor& colour) {
    QList<Run> found;
    const int n = across ? image.width() : image.height();
    for (int i = 0; i < n;) {
        const auto is = [&](int j) { return image.pixelColor(across ? j : at, across ? at : j) == colour; };
        if (!is(i)) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < n && is(i)) ++i;
        found.append({start, i - start});
    }
    return found;
}

constexpr int kDigit5Marks[] = {4, 724};  // the middle marks of cells 0 and 80: no line crosses them

}  // namespace

class TestAppearance : public QObject {
    Q_OBJECT

    uitest::ScratchFolder scratch_;
    gw::test::ScriptedPlatform platform_;
    std::unique_ptr<gw::Game> game_;
    std::unique_ptr<BoardView> view_;

    QRect markRect(int m) const { return BoardView::pixelRect(game_->board.markRect(m)); }
    QRect bigRect(int k) const { return BoardView::pixelRect(game_->board.bigRect(k)); }
    QImage printed() const {
        QImage page(BoardView::layoutSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        const std::string error = view_->print(page).english();
        return error.empty() ? page : QImage();
    }

private slots:
    void init();

    void inkIsReadable_data();
    void inkIsReadable();
    void linesAndCellsAreEvenAtEveryScale_data();
    void linesAndCellsAreEvenAtEveryScale();
    void tintsKeepTheInkReadable();
    void focusFrameLeavesTheInkAlone();
    void drawnMarkTakesThePointerAtEveryZoom();
    void printShowsNeitherHighlightsNorFocusNorZoom();
    void printIsDarkOnWhiteUnderADarkTheme();
};

void TestAppearance::init() {
    game_ = std::make_unique<gw::Game>(platform_);
    view_ = std::make_unique<BoardView>(*game_);
    game_->toggleMark(gw::markOf(40, 5));
    game_->placeMark(gw::markOf(40, 5));
}

void TestAppearance::inkIsReadable_data() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<double>("scale");
    for (const char* name : {"standard", "light, pale grey text", "light, dark grey text", "dark"})
        for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0})
            QTest::addRow("%s at %d %%", name, int(scale * 100)) << QString(name) << scale;
}

// Marks, the big digit and the grid lines, measured where they stand on the squares.
void TestAppearance::inkIsReadable() {
    QFETCH(QString, palette);
    QFETCH(double, scale);
    const QPalette theme = ::palette(palette);
    view_->setPalette(theme);
    const QImage image = view_->render(scale);
    const QColor white(Qt::white);

    for (int m : kDigit5Marks) {
        const QColor ink = darkest(image, deviceRect(markRect(m), scale, 1));
        QVERIFY2(contrastRatio(ink, white) >= 4.5, qPrintable(QString("mark %1: %2").arg(m).arg(ink.name())));
    }
    const QColor themeGrey = theme.color(QPalette::Disabled, QPalette::Text);
    const QColor markInk = BoardInk::forScreen(theme).marks;
    if (contrastRatio(themeGrey, white) >= 5.0)
        QCOMPARE(markInk, themeGrey);  // the theme's own grey where it can be read
    else  // a grey just dark enough: still a grey, well lighter than the digits
        QVERIFY2(markInk.hslSaturation() == themeGrey.hslSaturation() && contrastRatio(markInk, white) < 5.5,
                 qPrintable(markInk.name()));

    const QColor digit = darkest(image, deviceRect(bigRect(40), scale, 1));
    QVERIFY2(contrastRatio(digit, white) >= 7.0, qPrintable(digit.name()));

    // Grid line Line1(0) at x = 64, through the squares of row 0.
    const QColor line = image.pixelColor(at(64, scale), at(40, scale));
    QVERIFY2(contrastRatio(line, white) >= 4.5, qPrintable(line.name()));
    // The squares stay white, whatever the window around them is.
    QCOMPARE(image.pixelColor(deviceRect(markRect(4), scale).topLeft() + QPoint(1, 1)), white);
}

void TestAppearance::linesAndCellsAreEvenAtEveryScale_data() {
    QTest::addColumn<double>("scale");
    // Device scales, and zooms on top of them.
    for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 1.25 * 1.25, 1.5 * 1.25, 1.75 * 3, 2.0 * 3})
        QTest::addRow("%g", scale) << scale;
}

// Across the first row of squares and down the first column: every outline as wide as the
// others, every grid line too, and the gaps between them alike wherever the layout has
// them alike, so that each cell comes out the same size.
void TestAppearance::linesAndCellsAreEvenAtEveryScale() {
    QFETCH(double, scale);
    for (int m = 0; m < gw::kMarks; ++m) game_->board.setMarkColour(m, gw::kWhite);  // blank squares
    const QImage image = view_->render(scale);
    const BoardInk ink = BoardInk::forScreen(view_->palette());
    const QColor navy(0, 0, 128);
    const int outlineWidth = std::max(1, int(std::lround(3 * scale))), lineWidth = std::max(1, int(std::lround(scale)));

    for (bool across : {true, false}) {
        const QString direction = across ? "across" : "down";
        const int through = at(40, scale);  // inside the first cells, clear of every text
        const QList<Run> outlines = runs(image, across, through, navy);
        const QList<Run> lines = runs(image, across, through, ink.lines);
        QCOMPARE(outlines.size(), 4);
        QCOMPARE(lines.size(), 6);
        for (const Run& r : outlines) QVERIFY2(r.length == outlineWidth, qPrintable(direction));
        for (const Run& r : lines) QVERIFY2(r.length == lineWidth, qPrintable(direction));
        const int pitch = int(std::lround(48 * scale));  // a whole number of pixels at these scales
        for (int q = 0; q < 3; ++q) {
            // Outline, line, line, outline: the three cells of a quadrant, each as wide as
            // the same cell of the other quadrants.
            const QString where = QString("%1, quadrant %2").arg(direction).arg(q);
            QVERIFY2(lines[2 * q + 1].start - lines[2 * q].start == pitch, qPrintable(where));
            QVERIFY2(outlines[q + 1].start - outlines[q].start == 3 * pitch, qPrintable(where));
            QVERIFY2(lines[2 * q].start - outlines[q].start == lines[0].start - outlines[0].start, qPrintable(where));
        }
    }
}

// A tinted square keeps its text's pixels where they were, in ink that still reads.
void TestAppearance::tintsKeepTheInkReadable() {
    const double scale = 1.5;
    const QImage plain = view_->render(scale);
    for (Tint tint : {Tint::Digit, Tint::Hint, Tint::Problem}) {
        view_->tintMark(4, tint);
        view_->tintCell(40, tint);
        const QImage tinted = view_->render(scale);
        const QColor background = tintColour(tint);
        for (const QRect& r : {deviceRect(markRect(4), scale, 3), deviceRect(bigRect(40), scale, 3)}) {
            QCOMPARE(tinted.pixelColor(r.topLeft()), background);
            QCOMPARE(textBox(tinted, r, background), textBox(plain, r, Qt::white));
            QVERIFY(contrastRatio(darkest(tinted, r), background) >= 4.5);
        }
        view_->clearTints();
        QCOMPARE(view_->render(scale), plain);
    }
}

// The frame round the focus cell touches no pixel of its marks' or its digit's text.
void TestAppearance::focusFrameLeavesTheInkAlone() {
    view_->show();
    for (double scale : {1.0, 1.5, 2.0}) {
        for (int k : {0, 40}) {
            // Walk the focus to cell k with the keys (the first key shows the frame).
            QTest::keyClick(view_.get(), Qt::Key_Left);
            while (view_->focusCell() != k) {
                const int dr = gw::getRow(9 * k) - gw::getRow(9 * view_->focusCell());
                const int dc = gw::getColumn(9 * k) - gw::getColumn(9 * view_->focusCell());
                QTest::keyClick(view_.get(), dr > 0 ? Qt::Key_Down : dr < 0 ? Qt::Key_Up : dc > 0 ? Qt::Key_Right : Qt::Key_Left);
            }
            const QImage framed = view_->render(scale);
            QTest::mouseClick(view_.get(), Qt::RightButton, {}, QPoint(2, 2));  // a mouse press hides the frame
            QVERIFY(!view_->focusFrameShown());
            const QImage plain = view_->render(scale);
            QVERIFY(framed != plain);
            const BoardInk ink = BoardInk::forScreen(view_->palette());
            for (int m = 9 * k; m < 9 * k + 9; ++m) {
                const QRect r = deviceRect(game_->board.markVisible(m) ? markRect(m) : bigRect(k), scale);
                for (const QPoint& p : inkPixels(plain, r, Qt::white)) {
                    const QColor was = plain.pixelColor(p);
                    if (was == ink.lines || was == QColor(0, 0, 128)) continue;  // the frame may cover lines
                    QVERIFY2(framed.pixelColor(p) == was,
                             qPrintable(QString("cell %1 at %2 %: %3, %4").arg(k).arg(scale * 100).arg(p.x()).arg(p.y())));
                }
            }
        }
    }
}

// Every device pixel where a mark's square shows takes the pointer to that mark, at every
// zoom and at the device scale the test runs under (CTest runs it at several). Marks are
// tinted like a chequer board, so each square shows which mark it is up to a diagonal.
void TestAppearance::drawnMarkTakesThePointerAtEveryZoom() {
    const auto tintOf = [](int m) {
        const int k = gw::cellOfMark(m), d = gw::digitOfMark(m);
        const int x = 3 * gw::getColumn(9 * k) + (d - 1) % 3, y = 3 * gw::getRow(9 * k) + (d - 1) / 3;
        return (x + y) % 2 ? Tint::Hint : Tint::Problem;
    };
    for (int m = 0; m < gw::kMarks; ++m) view_->tintMark(m, tintOf(m));
    const QColor hint = tintColour(Tint::Hint), problem = tintColour(Tint::Problem);
    for (int zoom : BoardView::kZoomSteps) {
        view_->setZoom(zoom);
        const QImage image = view_->grab().toImage();
        const double dpr = image.devicePixelRatio(), scale = zoom / 100.0 * dpr;
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) QCOMPARE(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        // The next paint gives the same picture (the corner: large glyphs may be drawn
        // once as outlines and then from a cache, a shade apart).
        const QRect corner = deviceRect(QRect(0, 0, 80, 80), scale);
        QCOMPARE(view_->grab().toImage().copy(corner), image.copy(corner));
        int checked = 0;
        // The corner of the board, and the middle round the solved cell 40.
        for (int from : {10, 200}) {
            const QRect area = deviceRect(QRect(from, from, 64, 64), scale);
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor colour = image.pixelColor(x, y);
                    if (colour != hint && colour != problem) continue;
                    const gw::Hit hit = view_->hitAt(QPointF((x + 0.5) / dpr, (y + 0.5) / dpr));
                    QVERIFY2(hit.kind == gw::Hit::Kind::Mark && tintColour(tintOf(hit.index)) == colour,
                             qPrintable(QString("zoom %1 %, device scale %2, pixel %3, %4: mark %5")
                                            .arg(zoom).arg(dpr).arg(x).arg(y).arg(hit.index)));
                    ++checked;
                }
        }
        QVERIFY(checked > 2000 * scale * scale);
    }
}

void TestAppearance::printShowsNeitherHighlightsNorFocusNorZoom() {
    const QImage plain = printed();
    QVERIFY(!plain.isNull());
    view_->tintMark(4, Tint::Hint);
    view_->tintCell(40, Tint::Problem);
    view_->show();
    QTest::keyClick(view_.get(), Qt::Key_Right);
    QVERIFY(view_->focusFrameShown());
    view_->setZoom(200);
    QCOMPARE(printed(), plain);
}

void TestAppearance::printIsDarkOnWhiteUnderADarkTheme() {
    view_->setPalette(darkPalette());
    const QImage page = printed();
    QCOMPARE(page.pixelColor(2, 2), QColor(Qt::white));
    const QColor digit = darkest(page, bigRect(40).adjusted(1, 1, -1, -1));
    QVERIFY2(contrastRatio(digit, Qt::white) >= 7.0, qPrintable(digit.name()));
    QVERIFY(contrastRatio(darkest(page, markRect(4).adjusted(1, 1, -1, -1)), Qt::white) >= 4.5);
    // The screen keeps the theme's own face around the board.
    QCOMPARE(view_->render(1.0).pixelColor(2, 2), QColor(0x35, 0x35, 0x35));
}

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
