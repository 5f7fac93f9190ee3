// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the board at any scale onto any paint device.
#include "ui/boardpainter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// 8 and 24 point at 96 dots per inch, given in layout pixels: the squares are laid out in
// pixels, so a screen that reports another resolution must not grow the digits out of
// them, and the zoom, the device scale and the printed page scale both alike.
constexpr int kMarkFontPixels = 11;
constexpr int kBigFontPixels = 32;

// The focus frame is as wide as a quadrant outline, centred on the cell's grid lines, so
// that it stays clear of the text in the cell's squares.
constexpr int kFocusFramePixels = 3;

constexpr int kCellPixels = 720 / gw::kTwipsPerPixel;
constexpr int kBoardPixels = 240 / gw::kTwipsPerPixel;  // where the first cell starts

// MS Sans Serif, as Windows draws it today (Microsoft Sans Serif); where neither is there,
// the first sans-serif face found of those that Wine and Linux systems carry. Windows' own
// fallback for a missing face, and Wine's without Windows' fonts, is a serif one: hence the
// list rather than the style hint alone.
QFont boardFont(int pixels) {
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, pixels));
    return font;
}

// Layout pixels onto a painter's pixels. Each edge is rounded on its own, so an element
// keeps its place to within half a pixel, elements that share an edge in the layout share
// it on the painter, and lines of one layout width come out one width everywhere.
struct PixelGrid {
    double scale;

    int at(int p) const { return int(std::floor(p * scale + 0.5)); }
    int width(int pixels) const { return std::max(1, int(std::lround(pixels * scale))); }
    QRect rect(const QRect& r) const {
        const int left = at(r.left()), top = at(r.top());
        return {left, top, at(r.left() + r.width()) - left, at(r.top() + r.height()) - top};
    }
    // A border `w` layout pixels wide centred on the one-pixel feature at p, as its
    // painter's start; a one-pixel line starts at at(p).
    int borderStart(int p, int w) const { return at(p) - (width(w) - width(1) + 1) / 2; }
    // A frame `w` wide centred on the one-pixel features at the rectangle's edge pixels
    // (left, top) and (right, bottom), all inclusive.
    void frame(QPainter& painter, int left, int top, int right, int bottom, int w, const QColor& colour) const {
        const int x0 = borderStart(left, w), y0 = borderStart(top, w);
        const int x1 = borderStart(right, w), y1 = borderStart(bottom, w), bw = width(w);
        painter.fillRect(x0, y0, x1 + bw - x0, bw, colour);
        painter.fillRect(x0, y1, x1 + bw - x0, bw, colour);
        painter.fillRect(x0, y0, bw, y1 + bw - y0, colour);
        painter.fillRect(x1, y0, bw, y1 + bw - y0, colour);
    }
};

// Where the client area lands on a page whose printable area is `page`: as large as
// fits with its proportions kept, at the top, centred across.
QRect printedRect(QSize client, const QRect& page) {
    const QSize size = client.scaled(page.size(), Qt::KeepAspectRatio);
    return {QPoint(page.left() + (page.width() - size.width()) / 2, page.top()), size};
}

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

}  // namespace

QSize BoardPainter::layoutSize() { return {gw::kClientWidth / gw::kTwipsPerPixel, gw::kClientHeight / gw::kTwipsPerPixel}; }

QRect BoardPainter::pixelRect(const gw::Rect& r) {
    constexpr int t = gw::kTwipsPerPixel;
    return {r.left / t, r.top / t, r.width / t, r.height / t};
}

QSize BoardPainter::scaledSize(double scale) {
    const PixelGrid grid{scale};
    return {grid.at(layoutSize().width()), grid.at(layoutSize().height())};
}

QRect BoardPainter::cellRect(int k, double scale) const { return PixelGrid{scale}.rect(pixelRect(board_.bigRect(k))); }

void BoardPainter::paint(QPainter& painter, double scale) const {
    const ScreenLayer* layer = layer_;
    const BoardInk ink = layer ? BoardInk::forScreen(palette_) : BoardInk::forPrint(palette_);
    const PixelGrid grid{scale};
    const int labelFlags = Qt::AlignHCenter | Qt::AlignTop;
    painter.fillRect(grid.rect(QRect(QPoint(0, 0), layoutSize())), ink.face);

    // A highlight wins over the user's colours, a candidate's colour over its cell's.
    const gw::UserColours* colours = layer ? layer->colours : printedColours_;
    const gw::Conflicts conflicts = layer && layer->conflicts ? gw::findConflicts(board_) : gw::Conflicts{};
    const auto cellColour = [&](int k) { return colours ? colours->cells[k] : 0; };

    painter.setFont(boardFont(int(std::lround(kBigFontPixels * scale))));
    for (int k = 0; k < gw::kCells; ++k) {
        if (!board_.bigVisible(k)) continue;
        const Tint tint = layer ? layer->cellTints[k] : Tint::None;
        const QRect r = grid.rect(pixelRect(board_.bigRect(k)));
        const QColor square = tint != Tint::None ? tintColour(tint) : userCellColour(cellColour(k));
        painter.fillRect(r, square);
        const QColor digitInk = conflicts[k] == gw::Conflict::Repeated ? kProblemInk : ink.digitInk(tint);
        painter.setPen(inkOn(digitInk, square, kInkContrast));
        painter.drawText(r, labelFlags, text(board_.bigText(k)));
    }

    painter.setFont(boardFont(int(std::lround(kMarkFontPixels * scale))));
    for (int m = 0; m < gw::kMarks; ++m) {
        if (!board_.markVisible(m)) continue;
        const int k = gw::cellOfMark(m);
        Tint tint = layer ? layer->markTints[m] : Tint::None;
        if (tint == Tint::None && conflicts[k] == gw::Conflict::NoCandidate) tint = Tint::Problem;
        const QRect r = grid.rect(pixelRect(board_.markRect(m)));
        const int own = colours ? colours->marks[m] : 0;
        const QColor square = tint != Tint::None ? tintColour(tint)
                              : own != 0         ? userMarkColour(own)
                                                 : userCellColour(cellColour(k));
        painter.fillRect(r, square);
        const std::string_view t = board_.markText(m);
        if (t.empty()) continue;
        QColor markInk = ink.markInk(board_.markColour(m), tint);
        // The theme's ink keeps its contrast on a coloured square as on a tint; a fixed
        // colour stays what it was asked to be.
        if (tint == Tint::None && (board_.markColour(m) & 0x80000000)) markInk = inkOn(markInk, square, kInkContrast);
        painter.setPen(markInk);
        painter.drawText(r, labelFlags, text(t));
    }

    // The outline's border is centred on its edge, so neighbouring outlines, which share
    // their edge pixel, draw one border as wide as the outer ones.
    const QColor navy = ink.resolve(gw::kNavy);
    for (int q = 0; q < 9; ++q) {
        const QRect r = pixelRect(gw::outlineRect(q));
        grid.frame(painter, r.left(), r.top(), r.right(), r.bottom(), gw::kOutlinePixels, navy);
    }

    for (const gw::Line& l : gw::kGridLines) {
        constexpr int t = gw::kTwipsPerPixel;
        const int x = grid.at(l.x1 / t), y = grid.at(l.y1 / t), w = grid.width(1);
        painter.fillRect(QRect(x, y, grid.at(l.x2 / t) + w - x, grid.at(l.y2 / t) + w - y), ink.lines);
    }

    if (layer) paintHintLayer(painter, *layer, scale, ink);

    if (layer && layer->focusCell >= 0) {
        const int left = kBoardPixels + kCellPixels * gw::getColumn(9 * layer->focusCell);
        const int top = kBoardPixels + kCellPixels * gw::getRow(9 * layer->focusCell);
        grid.frame(painter, left, top, left + kCellPixels, top + kCellPixels, kFocusFramePixels, ink.focus);
    }

    if (overlay_.label1Visible && overlay_.label1Opaque) painter.fillRect(grid.rect(pixelRect(gw::kLabel1Rect)), ink.face);
    if (overlay_.label2Visible) {
        painter.setFont(boardFont(int(std::lround(kMarkFontPixels * scale))));  // the window's default font
        painter.setPen(ink.faceText);
        painter.drawText(grid.rect(pixelRect(gw::kLabel2Rect)), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QCoreApplication::translate("BoardView", "Thinking:  Please wait..."));
    }
}

// A hint's units as frames inside their cells, and its links as lines between the
// centres of their marks: strong solid, weak dashed, each with an arrowhead at its end.
// Drawn in layout pixels under the painter's scale, in a colour that reads on the tints
// and on the theme's face alike.
void BoardPainter::paintHintLayer(QPainter& painter, const ScreenLayer& layer, double pixel, const BoardInk& ink) const {
    if (layer.units.empty() && layer.links.empty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = pixel;
    const QColor unitColour(0x2e, 0x7d, 0x32);
    for (const gw::UnitName& unit : layer.units) {
        QRectF area;
        for (const gw::Cell cell : unit.cells()) {
            const QRect r = pixelRect(board_.bigRect(cell.k));
            area = area.united(QRectF(r.left() * scale, r.top() * scale, r.width() * scale, r.height() * scale));
        }
        QPen pen(unitColour, 2.0 * scale);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(3 * scale, 3 * scale, -3 * scale, -3 * scale));
    }
    const QColor linkColour = ink.face.lightness() < 128 ? QColor(0xff, 0xa0, 0x40) : QColor(0xc0, 0x40, 0x00);
    const auto centre = [&](int m) {
        const QRect r = pixelRect(board_.markRect(m));
        return QPointF((r.left() + r.width() / 2.0) * scale, (r.top() + r.height() / 2.0) * scale);
    };
    for (const gw::MarkLink& link : layer.links) {
        const QPointF a = centre(link.from), b = centre(link.to);
        const QLineF line(a, b);
        if (line.length() < 1) continue;
        QPen pen(linkColour, 1.5 * scale, link.strong ? Qt::SolidLine : Qt::DashLine);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        // Stop short of the marks' digits at both ends.
        const double inset = 5 * scale;
        QLineF shown(line.pointAt(inset / line.length()), line.pointAt(1 - inset / line.length()));
        painter.drawLine(shown);
        const double angle = std::atan2(shown.dy(), shown.dx());
        const double head = 4 * scale;
        const QPointF tip = shown.p2();
        const QPointF left = tip - QPointF(std::cos(angle - 0.5) * head, std::sin(angle - 0.5) * head);
        const QPointF right = tip - QPointF(std::cos(angle + 0.5) * head, std::sin(angle + 0.5) * head);
        painter.setPen(QPen(linkColour, 1.5 * scale));
        painter.setBrush(linkColour);
        painter.drawPolygon(QPolygonF({tip, left, right}));
    }
    painter.restore();
}

QImage BoardPainter::image(double scale) const {
    QImage image(scaledSize(scale), QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter, scale);
    return image;
}

gw::Words BoardPainter::print(QPaintDevice& page) const {
    QPainter painter;
    if (!painter.begin(&page)) return {GW_WORDS("Message", "Printing failed: the printer could not be started."), {}};
    // Painted afresh at the page's resolution rather than copied from the screen's
    // pixels, so that the digits and lines stay sharp however far the page scales them.
    painter.setViewport(printedRect(layoutSize(), painter.viewport()));
    painter.setWindow(QRect(QPoint(0, 0), layoutSize()));
    paint(painter);
    const auto* printer = dynamic_cast<const QPrinter*>(&page);
    if (!painter.end() || (printer && printer->printerState() == QPrinter::Error))
        return {GW_WORDS("Message", "Printing failed."), {}};
    return {};
}
