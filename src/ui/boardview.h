// The window's client area: paints the board for the screen and the printer alike, and
// turns mouse presses on it into clicks and double-clicks on its elements.
#pragma once

#include "board/hittest.h"
#include "game/game.h"

#include <QWidget>

#include <string>

class QPaintDevice;
class QPainter;

class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(const gw::Game& game, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // Paints the whole client area in its own pixels (15 twips each), bottom of the
    // stacking order first: background, big digits, marks, outlines, grid lines, overlay.
    void paintBoard(QPainter& painter) const;
    // Prints the client area as it shows now onto a page (a printer, or any paint device),
    // scaled to fill the printable width or height with its proportions kept, at the top
    // of the page and centred across it. Returns an empty string, or what went wrong.
    std::string print(QPaintDevice& page) const;

    // The element under a point of the widget, in its pixels.
    gw::Hit hitAt(QPointF pos) const;
    // An element's rectangle in the widget's pixels.
    static QRect pixelRect(const gw::Rect& twips);

signals:
    void markClicked(int mark);
    void markDoubleClicked(int mark);
    void bigDoubleClicked(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QColor colour(gw::Colour colour) const;

    const gw::Game& game_;
    // A click is a press and a release on the same element; a double-click counts only on
    // the element that took the click just before it, and its release is no click.
    gw::Hit pressed_;
    gw::Hit clicked_;
};
