// SPDX-License-Identifier: GPL-3.0-or-later
// The board on the screen, and presses, releases and keys on it turned into clicks and
// double-clicks.
#include "ui/boardview.h"

#include "board/layout.h"
#include "ui/language.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

// Shows a game's board and reports what the user does on it through signals, leaving changes to
// the board to whoever receives them. The look beyond the board itself (tints, hint pattern, user
// colours, conflicts, focus frame) is gathered in layer_, which setters change before asking for a
// repaint, and which paintEvent hands to a BoardPainter. Mouse events pass through hitAt and the
// pair pressed_ and clicked_ to become clicks and double-clicks, and keys send the same signals
// for the focus cell. After the board changes, announceChanges must run for screen readers to hear
// of it.
BoardView::BoardView(const gw::Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    BoardAccessible::install();
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
    // Holds because paintEvent covers the whole widget, rim included; Qt then skips clearing the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Board", "the puzzle's grid, for screen readers"));
    // The starting readings, so that the first announceChanges reports only cells that have
    // changed since.
    for (int k = 0; k < gw::kCells; ++k) readings_[k] = language::words(cellWords(k));
}

QSize BoardView::sizeHint() const { return BoardPainter::scaledSize(zoom_ / 100.0); }

// The painter keeps references to the board and a pointer to layer_, so it must not outlive the
// view or the game.
BoardPainter BoardView::screenPainter() const {
    return BoardPainter(game_.board, game_.overlay, palette(), &layer_);
}

// The null layer is what selects the printed look; the user's colours then travel separately, and
// only when printing them is switched on and there are some.
BoardPainter BoardView::printPainter() const {
    return BoardPainter(game_.board, game_.overlay, palette(), nullptr, printColours_ && hasUserColours() ? layer_.colours : nullptr);
}

// A percentage that is not one of kZoomSteps is ignored, and the old zoom stays.
void BoardView::setZoom(int percent) {
    if (percent == zoom_ || std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) == kZoomSteps.end()) return;
    zoom_ = percent;
    setFixedSize(sizeHint());
    update();
}

// Device pixels per layout pixel: zoom 150 on a screen of ratio 2 gives 3.
double BoardView::deviceScale() const { return zoom_ / 100.0 * devicePixelRatioF(); }

void BoardView::tintCell(int k, Tint tint) {
    layer_.cellTints[k] = tint;
    // Only ever raised here, even when a tint is set back to None: tinted_ means there may be
    // something to clear, and clearTints alone lowers it.
    tinted_ = tinted_ || tint != Tint::None;
    update();
}

void BoardView::tintMark(int m, Tint tint) {
    layer_.markTints[m] = tint;
    tinted_ = tinted_ || tint != Tint::None;
    update();
}

void BoardView::drawPattern(std::vector<gw::UnitName> units, std::vector<gw::MarkLink> links) {
    layer_.units = std::move(units);
    layer_.links = std::move(links);
    tinted_ = tinted_ || !layer_.units.empty() || !layer_.links.empty();
    update();
}

// Removes tints and the hint's pattern together; the focus frame, user colours and conflicts in
// layer_ stay.
void BoardView::clearTints() {
    if (!tinted_) return;
    layer_.cellTints.fill(Tint::None);
    layer_.markTints.fill(Tint::None);
    layer_.units.clear();
    layer_.links.clear();
    tinted_ = false;
    update();
}

gw::Hit BoardView::hitAt(QPointF pos) const {
    // The device pixel under the point, then the layout pixel whose rounded span holds it:
    // the largest p with at(p) <= d.
    const double dpr = devicePixelRatioF(), scale = deviceScale();
    // The painter puts edge p at floor(p * scale + 0.5), which is at most d exactly when p < (d +
    // 0.5) / scale; the largest such whole number is the ceiling less one. At scale 1.5, device
    // pixel 1 gives ceil(1) - 1 = 0 and pixel 2 gives ceil(1.67) - 1 = 1, matching edge 1 painted
    // at pixel 2.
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
    // The image is kept between paints and made anew only when the device size changes.
    if (frame_.size() != size) frame_ = QImage(size, QImage::Format_RGB32);
    frame_.setDevicePixelRatio(1);  // painted pixel for pixel; the ratio is for drawing it
    // Gives the rim beyond the board's rounded size the face colour, since the painter fills only
    // the board's own area.
    frame_.fill(BoardInk::forScreen(palette()).face);
    {
        // The inner scope ends this painter before the image's ratio is changed and the image is
        // drawn.
        QPainter painter(&frame_);
        screenPainter().paint(painter, scale);
    }
    frame_.setDevicePixelRatio(dpr);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), frame_);
}

// In the widget's logical pixels, hence the zoom without the device ratio. Either painter would
// do, as the rectangle does not depend on the layer.
QRect BoardView::cellRect(int k) const { return printPainter().cellRect(k, zoom_ / 100.0); }

gw::Words BoardView::cellWords(int k) const {
    if (!layer_.conflicts) return gw::cellReading(game_.board, k);
    return gw::cellReading(game_.board, k, gw::findConflicts(game_.board)[k]);
}

void BoardView::setShowConflicts(bool show) {
    if (show == layer_.conflicts) return;
    layer_.conflicts = show;
    update();
    // The flag is part of what cellWords says, so readings can change though the board has not; it
    // must be set before this call.
    announceChanges();
}

// Only the pointer is kept: the colours must live until another pointer, or null, replaces it.
void BoardView::setUserColours(const gw::UserColours* colours) {
    layer_.colours = colours;
    update();
}

void BoardView::announceChanges() {
    for (int k = 0; k < gw::kCells; ++k) {
        QString reading = language::words(cellWords(k));
        if (reading == readings_[k]) continue;
        // Stored before the events go out, so the value event carries the new text and a repeated
        // call stays silent.
        readings_[k] = std::move(reading);
        QAccessibleValueChangeEvent value(this, readings_[k]);
        announce(value, k);
        QAccessibleEvent description(this, QAccessible::DescriptionChanged);
        announce(description, k);
    }
}

void BoardView::announce(QAccessibleEvent& event, int k) {
    // Screen readers know the cell by its reading index, not by k.
    event.setChild(gw::readingIndex(k));
    QAccessible::updateAccessibility(&event);
    emit announced(event.type(), event.child());
}

void BoardView::moveFocus(int cell, bool showFrame) {
    const bool moved = cell != focusCell_;
    // The frame can change without the cell moving, as when a press hides it; that needs a repaint
    // but no focus event.
    if (!moved && showFrame == frameShown_) return;
    focusCell_ = cell;
    frameShown_ = showFrame;
    layer_.focusCell = frameShown_ ? focusCell_ : -1;
    update();
    if (moved && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        announce(focus, cell);
    }
}

// Returns whether the press belongs to colouring, so that the caller drops it. That is so even
// where nothing is hit or the view is busy, lest a colouring press turn into an ordinary click.
bool BoardView::colourPress(const QMouseEvent* event, const gw::Hit& hit) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool colours = event->button() == Qt::RightButton ||
                         (event->button() == Qt::LeftButton && (modifiers & Qt::ControlModifier));
    if (!colouring_ || !colours) return false;
    // Set before the early return below, so the matching release is swallowed whether or not
    // anything was coloured.
    if (event->button() == Qt::LeftButton) colouredLeft_ = true;
    if (hit.kind == gw::Hit::Kind::None || busy()) return true;
    // Shift widens a press on a mark to its whole cell.
    if (hit.kind == gw::Hit::Kind::Mark && !(modifiers & Qt::ShiftModifier))
        emit markColourAsked(hit.index);
    else
        emit cellColourAsked(hit.kind == gw::Hit::Kind::Mark ? gw::cellOfMark(hit.index) : hit.index);
    return true;
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    const gw::Hit hit = hitAt(event->position());
    // A press beside the elements hides the frame but keeps the focus cell for the keys.
    if (hit.kind == gw::Hit::Kind::None)
        moveFocus(focusCell_, false);
    else
        moveFocus(hit.kind == gw::Hit::Kind::Mark ? gw::cellOfMark(hit.index) : hit.index, false);
    if (colourPress(event, hit)) {
        pressed_ = {};
        clicked_ = {};
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    pressed_ = hit;
    clicked_ = {};
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (std::exchange(colouredLeft_, false)) return;
    const gw::Hit pressed = std::exchange(pressed_, {});
    // A click needs press and release on the same element; dragging off it cancels.
    if (pressed.kind == gw::Hit::Kind::None || hitAt(event->position()) != pressed) return;
    // Remembered for big digits too, which send no signal on a single click but need it to
    // recognise a double one.
    clicked_ = pressed;
    if (pressed.kind == gw::Hit::Kind::Mark) emit markClicked(pressed.index);
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A second colouring press in quick succession colours once more.
    if (colourPress(event, hitAt(event->position()))) return;
    if (event->button() != Qt::LeftButton) return;
    const gw::Hit hit = hitAt(event->position());
    if (hit.kind == gw::Hit::Kind::None || hit != clicked_) {
        pressed_ = hit;  // the first click of a new gesture on another element
        return;
    }
    // With pressed_ empty, the release that follows sends no third click.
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
    // Digits and arrows on the numeric keypad count like the others.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const int digit = key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1;
    const int k = focusCell_;

    if (modifiers == Qt::AltModifier && digit >= 0) {
        if (!busy()) emit digitHighlightKey(digit);
        return;
    }
    // Digit 0 colours the whole cell, 1 to 9 that candidate, the latter only while the cell is
    // unsolved.
    if (modifiers == (Qt::ControlModifier | Qt::AltModifier) && digit >= 0 && colouring_) {
        if (busy()) return;
        moveFocus(k, true);
        if (digit == 0) return emit cellColourAsked(k);
        if (!game_.board.solved(k)) emit markColourAsked(gw::markOf(k, digit));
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
    // Other keys go to the base class, which leaves them for the parent widget.
    if (!gesture) return QWidget::keyPressEvent(event);
    if (busy()) return;  // as the overlay takes every click

    if (arrow) {
        const int row = gw::getRow(9 * k), column = gw::getColumn(9 * k);
        // The comparisons count as 0 or 1, and the clamp stops at the edge: Up in row 0 gives -1,
        // held at 0. The frame still appears there.
        const int r = std::clamp(row + (key == Qt::Key_Down) - (key == Qt::Key_Up), 0, 8);
        const int c = std::clamp(column + (key == Qt::Key_Right) - (key == Qt::Key_Left), 0, 8);
        return moveFocus(gw::cellAt(r, c), true);
    }
    moveFocus(k, true);
    if (digit >= 1) {
        const gw::Index m = gw::markOf(k, digit);
        if (!gw::takesClicks(game_.board, {gw::Hit::Kind::Mark, m})) return;
        emit markClicked(m);
        // Click first, then double-click, the order in which the mouse delivers them.
        if (modifiers == Qt::ControlModifier) emit markDoubleClicked(m);
        return;
    }
    // Only Delete and Backspace get this far.
    if (gw::takesClicks(game_.board, {gw::Hit::Kind::Big, gw::Index(k)})) emit bigDoubleClicked(k);
}
