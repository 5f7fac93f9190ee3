// Painting the board and turning presses and releases on it into clicks and double-clicks.
#include "ui/boardview.h"

#include "board/layout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <utility>

namespace {

// 8 and 24 point at 96 dots per inch, given in pixels: the squares are laid out in
// pixels, so a screen that reports another resolution must not grow the digits out of
// them, and the printed page scales both alike.
constexpr int kMarkFontPixels = 11;
constexpr int kBigFontPixels = 32;

// MS Sans Serif where the system has it, otherwise its standard sans-serif font.
QFont boardFont(int pixels) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

// Where the client area lands on a page whose printable area is `page`: as large as
// fits with its proportions kept, at the top, centred across.
QRect printedRect(QSize client, const QRect& page) {
    const QSize size = client.scaled(page.size(), Qt::KeepAspectRatio);
    return {QPoint(page.left() + (page.width() - size.width()) / 2, page.top()), size};
}

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

}  // namespace

BoardView::BoardView(const gw::Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setFixedSize(sizeHint());
}

QSize BoardView::sizeHint() const {
    return {gw::kClientWidth / gw::kTwipsPerPixel, gw::kClientHeight / gw::kTwipsPerPixel};
}

QRect BoardView::pixelRect(const gw::Rect& r) {
    constexpr int t = gw::kTwipsPerPixel;
    return {r.left / t, r.top / t, r.width / t, r.height / t};
}

// System colours are the user's palette; Windows' numbers map onto Qt's roles.
QColor BoardView::colour(gw::Colour c) const {
    if (!(c & 0x80000000)) return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    switch (c) {
    case gw::kWindowTextColour: return palette().color(QPalette::WindowText);
    case gw::kButtonFaceColour: return palette().color(QPalette::Button);
    case gw::kGreyTextColour: return palette().color(QPalette::Disabled, QPalette::Text);
    case gw::kButtonTextColour: return palette().color(QPalette::ButtonText);
    default: return palette().color(QPalette::WindowText);
    }
}

void BoardView::paintBoard(QPainter& painter) const {
    const gw::Board& board = game_.board;
    const QColor white = colour(gw::kWhite);
    const int labelFlags = Qt::AlignHCenter | Qt::AlignTop;
    painter.fillRect(pixelRect({0, 0, gw::kClientWidth, gw::kClientHeight}), colour(gw::kButtonFaceColour));

    painter.setFont(boardFont(kBigFontPixels));
    painter.setPen(colour(gw::kButtonTextColour));
    for (int k = 0; k < gw::kCells; ++k) {
        if (!board.bigVisible(k)) continue;
        const QRect r = pixelRect(board.bigRect(k));
        painter.fillRect(r, white);
        painter.drawText(r, labelFlags, text(board.bigText(k)));
    }

    painter.setFont(boardFont(kMarkFontPixels));
    for (int m = 0; m < gw::kMarks; ++m) {
        if (!board.markVisible(m)) continue;
        const QRect r = pixelRect(board.markRect(m));
        painter.fillRect(r, white);
        const std::string_view t = board.markText(m);
        if (t.empty()) continue;
        painter.setPen(colour(board.markColour(m)));
        painter.drawText(r, labelFlags, text(t));
    }

    // The outline's border is centred on its edge, so neighbouring outlines, which share
    // their edge pixel, draw one border as wide as the outer ones.
    const QColor navy = colour(gw::kNavy);
    constexpr int w = gw::kOutlinePixels;
    for (int q = 0; q < 9; ++q) {
        const QRect r = pixelRect(gw::outlineRect(q)).adjusted(-w / 2, -w / 2, w / 2, w / 2);
        painter.fillRect(r.left(), r.top(), r.width(), w, navy);
        painter.fillRect(r.left(), r.bottom() - w + 1, r.width(), w, navy);
        painter.fillRect(r.left(), r.top(), w, r.height(), navy);
        painter.fillRect(r.right() - w + 1, r.top(), w, r.height(), navy);
    }

    const QColor lineColour = colour(gw::kWindowTextColour);
    for (const gw::Line& l : gw::kGridLines) {
        constexpr int t = gw::kTwipsPerPixel;
        painter.fillRect(QRect(QPoint(l.x1 / t, l.y1 / t), QPoint(l.x2 / t, l.y2 / t)), lineColour);
    }

    const gw::Overlay& overlay = game_.overlay;
    if (overlay.label1Visible && overlay.label1Opaque)
        painter.fillRect(pixelRect(gw::kLabel1Rect), colour(gw::kButtonFaceColour));
    if (overlay.label2Visible) {
        painter.setFont(boardFont(kMarkFontPixels));  // the window's default font, as the marks'
        painter.setPen(colour(gw::kButtonTextColour));
        painter.drawText(pixelRect(gw::kLabel2Rect), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         text(gw::kLabel2Text));
    }
}

std::string BoardView::print(QPaintDevice& page) const {
    QPainter painter;
    if (!painter.begin(&page)) return "Printing failed: the printer could not be started.";
    // Painted afresh at the page's resolution rather than copied from the screen's
    // pixels, so that the digits and lines stay sharp however far the page scales them.
    painter.setViewport(printedRect(sizeHint(), painter.viewport()));
    painter.setWindow(QRect(QPoint(0, 0), sizeHint()));
    paintBoard(painter);
    const auto* printer = dynamic_cast<const QPrinter*>(&page);
    if (!painter.end() || (printer && printer->printerState() == QPrinter::Error)) return "Printing failed.";
    return {};
}

gw::Hit BoardView::hitAt(QPointF pos) const {
    return gw::hitTest(game_.board, game_.overlay, int(std::floor(pos.x() * gw::kTwipsPerPixel)),
                       int(std::floor(pos.y() * gw::kTwipsPerPixel)));
}

void BoardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBoard(painter);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = hitAt(event->position());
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
