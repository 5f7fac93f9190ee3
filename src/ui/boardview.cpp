// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the board at any scale, and turning presses, releases and keys on it into
// clicks and double-clicks.
#include "ui/boardview.h"

#include "board/layout.h"
#include "ui/boardaccessible.h"

#include <QAccessible>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <utility>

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

BoardView::BoardView(const gw::Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    BoardAccessible::install();
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Board", "the puzzle's grid, for screen readers"));
    for (int k = 0; k < gw::kCells; ++k) readings_[k] = cellReading(k);
}

QSize BoardView::layoutSize() {
    return {gw::kClientWidth / gw::kTwipsPerPixel, gw::kClientHeight / gw::kTwipsPerPixel};
}

QSize BoardView::sizeHint() const {
    const PixelGrid grid{zoom_ / 100.0};
    return {grid.at(layoutSize().width()), grid.at(layoutSize().height())};
}

QRect BoardView::pixelRect(const gw::Rect& r) {
    constexpr int t = gw::kTwipsPerPixel;
    return {r.left / t, r.top / t, r.width / t, r.height / t};
}

void BoardView::setZoom(int percent) {
    if (percent == zoom_ || std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) == kZoomSteps.end()) return;
    zoom_ = percent;
    setFixedSize(sizeHint());
    update();
}

double BoardView::deviceScale() const { return zoom_ / 100.0 * devicePixelRatioF(); }

void BoardView::tintCell(int k, Tint tint) {
    cellTints_[k] = tint;
    tinted_ = tinted_ || tint != Tint::None;
    update();
}

void BoardView::tintMark(int m, Tint tint) {
    markTints_[m] = tint;
    tinted_ = tinted_ || tint != Tint::None;
    update();
}

void BoardView::clearTints() {
    if (!tinted_) return;
    cellTints_.fill(Tint::None);
    markTints_.fill(Tint::None);
    tinted_ = false;
    update();
}

void BoardView::paintBoard(QPainter& painter, Surface surface, double scale) const {
    const gw::Board& board = game_.board;
    const bool screen = surface == Surface::Screen;
    const BoardInk ink = screen ? BoardInk::forScreen(palette()) : BoardInk::forPrint(palette());
    const PixelGrid grid{scale};
    const int labelFlags = Qt::AlignHCenter | Qt::AlignTop;
    painter.fillRect(grid.rect(QRect(QPoint(0, 0), layoutSize())), ink.face);

    painter.setFont(boardFont(int(std::lround(kBigFontPixels * scale))));
    for (int k = 0; k < gw::kCells; ++k) {
        if (!board.bigVisible(k)) continue;
        const Tint tint = screen ? cellTints_[k] : Tint::None;
        const QRect r = grid.rect(pixelRect(board.bigRect(k)));
        painter.fillRect(r, tintColour(tint));
        painter.setPen(ink.digitInk(tint));
        painter.drawText(r, labelFlags, text(board.bigText(k)));
    }

    painter.setFont(boardFont(int(std::lround(kMarkFontPixels * scale))));
    for (int m = 0; m < gw::kMarks; ++m) {
        if (!board.markVisible(m)) continue;
        const Tint tint = screen ? markTints_[m] : Tint::None;
        const QRect r = grid.rect(pixelRect(board.markRect(m)));
        painter.fillRect(r, tintColour(tint));
        const std::string_view t = board.markText(m);
        if (t.empty()) continue;
        painter.setPen(ink.markInk(board.markColour(m), tint));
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

    if (screen && frameShown_) {
        const int left = kBoardPixels + kCellPixels * gw::getColumn(9 * focusCell_);
        const int top = kBoardPixels + kCellPixels * gw::getRow(9 * focusCell_);
        grid.frame(painter, left, top, left + kCellPixels, top + kCellPixels, kFocusFramePixels, ink.focus);
    }

    const gw::Overlay& overlay = game_.overlay;
    if (overlay.label1Visible && overlay.label1Opaque) painter.fillRect(grid.rect(pixelRect(gw::kLabel1Rect)), ink.face);
    if (overlay.label2Visible) {
        painter.setFont(boardFont(int(std::lround(kMarkFontPixels * scale))));  // the window's default font
        painter.setPen(ink.faceText);
        painter.drawText(grid.rect(pixelRect(gw::kLabel2Rect)), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         tr("Thinking:  Please wait..."));
    }
}

QImage BoardView::render(double scale) const {
    const PixelGrid grid{scale};
    QImage image(grid.at(layoutSize().width()), grid.at(layoutSize().height()), QImage::Format_RGB32);
    QPainter painter(&image);
    paintBoard(painter, Surface::Screen, scale);
    return image;
}

std::string BoardView::print(QPaintDevice& page) const {
    QPainter painter;
    if (!painter.begin(&page)) return QT_TRANSLATE_NOOP("Message", "Printing failed: the printer could not be started.");
    // Painted afresh at the page's resolution rather than copied from the screen's
    // pixels, so that the digits and lines stay sharp however far the page scales them.
    painter.setViewport(printedRect(layoutSize(), painter.viewport()));
    painter.setWindow(QRect(QPoint(0, 0), layoutSize()));
    paintBoard(painter, Surface::Print);
    const auto* printer = dynamic_cast<const QPrinter*>(&page);
    if (!painter.end() || (printer && printer->printerState() == QPrinter::Error)) return QT_TRANSLATE_NOOP("Message", "Printing failed.");
    return {};
}

gw::Hit BoardView::hitAt(QPointF pos) const {
    // The device pixel under the point, then the layout pixel whose rounded span holds it:
    // the largest p with at(p) <= d.
    const double dpr = devicePixelRatioF(), scale = deviceScale();
    const auto layoutPixel = [&](double logical) {
        const double d = std::floor(logical * dpr);
        return int(std::ceil((d + 0.5) / scale)) - 1;
    };
    return gw::hitTest(game_.board, game_.overlay, layoutPixel(pos.x()) * gw::kTwipsPerPixel,
                       layoutPixel(pos.y()) * gw::kTwipsPerPixel);
}

void BoardView::paintEvent(QPaintEvent*) {
    // Painted in device pixels, so that a fractional device scale rounds each edge once
    // rather than smearing it across two pixels.
    const double dpr = devicePixelRatioF(), scale = deviceScale();
    // The widget's whole device area, which rounding can make a pixel larger than the board.
    const QSize size(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
    if (frame_.size() != size) frame_ = QImage(size, QImage::Format_RGB32);
    frame_.setDevicePixelRatio(1);  // painted pixel for pixel; the ratio is for drawing it
    frame_.fill(BoardInk::forScreen(palette()).face);
    {
        QPainter painter(&frame_);
        paintBoard(painter, Surface::Screen, scale);
    }
    frame_.setDevicePixelRatio(dpr);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), frame_);
}

QString BoardView::cellReading(int k) const {
    const gw::Board& board = game_.board;
    if (board.bigVisible(k)) return text(board.bigText(k));
    QString candidates;
    for (int m = 9 * k; m < 9 * k + 9; ++m)
        if (!board.markText(m).empty()) candidates += QLatin1Char(' ') + text(board.markText(m));
    return candidates.isEmpty() ? tr("no candidates") : tr("candidates") + candidates;
}

QRect BoardView::cellRect(int k) const {
    const PixelGrid grid{zoom_ / 100.0};
    return grid.rect(pixelRect(game_.board.bigRect(k)));
}

void BoardView::announceChanges() {
    for (int k = 0; k < gw::kCells; ++k) {
        QString reading = cellReading(k);
        if (reading == readings_[k]) continue;
        readings_[k] = std::move(reading);
        QAccessibleValueChangeEvent value(this, readings_[k]);
        announce(value, k);
        QAccessibleEvent description(this, QAccessible::DescriptionChanged);
        announce(description, k);
    }
}

void BoardView::announce(QAccessibleEvent& event, int k) {
    event.setChild(BoardAccessible::childIndex(k));
    QAccessible::updateAccessibility(&event);
    emit announced(event.type(), event.child());
}

void BoardView::moveFocus(int cell, bool showFrame) {
    const bool moved = cell != focusCell_;
    if (!moved && showFrame == frameShown_) return;
    focusCell_ = cell;
    frameShown_ = showFrame;
    update();
    if (moved && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        announce(focus, cell);
    }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    const gw::Hit hit = hitAt(event->position());
    if (hit.kind == gw::Hit::Kind::None)
        moveFocus(focusCell_, false);
    else
        moveFocus(hit.kind == gw::Hit::Kind::Mark ? gw::cellOfMark(hit.index) : hit.index, false);
    if (event->button() != Qt::LeftButton) return;
    pressed_ = hit;
    clicked_ = {};
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const gw::Hit pressed = std::exchange(pressed_, {});
    if (pressed.kind == gw::Hit::Kind::None || hitAt(event->position()) != pressed) return;
    clicked_ = pressed;
    if (pressed.kind == gw::Hit::Kind::Mark) emit markClicked(pressed.index);
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const gw::Hit hit = hitAt(event->position());
    if (hit.kind == gw::Hit::Kind::None || hit != clicked_) {
        pressed_ = hit;  // the first click of a new gesture on another element
        return;
    }
    pressed_ = {};
    clicked_ = {};
    if (hit.kind == gw::Hit::Kind::Mark)
        emit markDoubleClicked(hit.index);
    else
        emit bigDoubleClicked(hit.index);
}

// Each key stands for the mouse gesture on the focus cell that it names, and delivers the
// very events that gesture delivers; where the gesture would find nothing under the
// pointer (a solved cell's marks, an unsolved cell's big digit), the key does nothing.
void BoardView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const int digit = key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1;
    const int k = focusCell_;
    const bool solved = game_.board.bigVisible(k);

    if (modifiers == Qt::AltModifier && digit >= 0) {
        if (!busy()) emit digitHighlightKey(digit);
        return;
    }
    if (modifiers == Qt::NoModifier && key == Qt::Key_Escape) {
        if (!busy()) emit digitHighlightKey(0);
        return;
    }
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool gesture = (modifiers == Qt::NoModifier && (arrow || digit >= 1 || key == Qt::Key_Delete ||
                                                          key == Qt::Key_Backspace)) ||
                         (modifiers == Qt::ControlModifier && digit >= 1);
    if (!gesture) return QWidget::keyPressEvent(event);
    if (busy()) return;  // as the overlay takes every click

    if (arrow) {
        const int row = gw::getRow(9 * k), column = gw::getColumn(9 * k);
        const int r = std::clamp(row + (key == Qt::Key_Down) - (key == Qt::Key_Up), 0, 8);
        const int c = std::clamp(column + (key == Qt::Key_Right) - (key == Qt::Key_Left), 0, 8);
        return moveFocus(gw::cellAt(r, c), true);
    }
    moveFocus(k, true);
    if (digit >= 1) {
        if (solved) return;
        const int m = gw::markOf(k, digit);
        emit markClicked(m);
        if (modifiers == Qt::ControlModifier) emit markDoubleClicked(m);
        return;
    }
    if (solved) emit bigDoubleClicked(k);
}
