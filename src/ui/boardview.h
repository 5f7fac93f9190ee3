// SPDX-License-Identifier: GPL-3.0-or-later
// The window's client area: shows the board through the board painter with the view's
// own highlights and focus frame, and turns mouse presses and keys on it into clicks and
// double-clicks on its elements.
#pragma once

#include "board/hittest.h"
#include "game/game.h"
#include "ui/boardaccessible.h"
#include "ui/boardpainter.h"

#include <QAccessible>
#include <QImage>
#include <QWidget>

#include <array>
#include <string>

class QPaintDevice;
class QPainter;

class BoardView : public QWidget, public AccessibleBoard {
    Q_OBJECT

public:
    explicit BoardView(const gw::Game& game, QWidget* parent = nullptr);

    // The client area as laid out, in pixels at 100 %: 464 × 467.
    static QSize layoutSize() { return BoardPainter::layoutSize(); }
    // The layout size at the current zoom.
    QSize sizeHint() const override;

    // The painter of the screen's picture (the board with the highlights and the focus
    // frame), and of the printed one (the board alone, dark on white).
    BoardPainter screenPainter() const;
    BoardPainter printPainter() const;
    // The screen's picture at `scale` device pixels per layout pixel.
    QImage render(double scale) const { return screenPainter().image(scale); }
    // Prints the client area as it shows now onto a page; see BoardPainter::print.
    gw::Words print(QPaintDevice& page) const { return printPainter().print(page); }

    // The element under a point of the widget, in its (logical) pixels: the element drawn
    // at the device pixel under the point, at any zoom and device scale.
    gw::Hit hitAt(QPointF pos) const;
    // An element's rectangle in layout pixels (the widget's at 100 %).
    static QRect pixelRect(const gw::Rect& twips) { return BoardPainter::pixelRect(twips); }

    // Zoom in percent, one of kZoomSteps; the widget's fixed size follows it.
    static constexpr std::array<int, 6> kZoomSteps{100, 125, 150, 200, 250, 300};
    int zoom() const { return zoom_; }
    void setZoom(int percent);

    // The highlight layer: tints over cells' big digits and over marks, for the screen
    // only. It changes no board and is never printed.
    void tintCell(int k, Tint tint);
    void tintMark(int m, Tint tint);
    // A hint's units outlined and its links drawn, until the tints are cleared.
    void drawPattern(std::vector<gw::UnitName> units, std::vector<gw::MarkLink> links);
    const ScreenLayer& layer() const { return layer_; }
    void clearTints();
    Tint cellTint(int k) const { return layer_.cellTints[k]; }
    Tint markTint(int m) const { return layer_.markTints[m]; }
    bool hasTints() const { return tinted_; }

    // The cell that keys act on, and whether its frame shows (from the first key press to
    // the next mouse press).
    int focusCell() const override { return focusCell_; }
    bool focusFrameShown() const { return frameShown_; }

    // For assistive technology: the board shown, cell k's box in the widget's pixels,
    // and what it reads as, "conflict" included while conflicts show.
    const gw::Board& shownBoard() const override { return game_.board; }
    QRect cellRect(int k) const override;
    gw::Words cellWords(int k) const override;

    // What the user switched on: conflicts drawn, the user's colours shown (none when
    // null), and the colouring gestures and keys.
    void setShowConflicts(bool show);
    bool showsConflicts() const { return layer_.conflicts; }
    void setUserColours(const gw::UserColours* colours);
    void setColouring(bool on) { colouring_ = on; }
    bool hasUserColours() const { return layer_.colours && !layer_.colours->empty(); }
    // Print and Export show the user's colours only when the user asks for them.
    void setPrintColours(bool on) { printColours_ = on; }
    bool colouring() const { return colouring_; }
    // Tells assistive technology about every cell that reads differently since the last
    // call; the window calls this after each command and gesture.
    void announceChanges();

signals:
    void markClicked(int mark);
    void markDoubleClicked(int mark);
    void bigDoubleClicked(int cell);
    // Alt+1..9 asks to highlight a digit; Alt+0 and Escape, with 0, to clear.
    void digitHighlightKey(int digit);
    // With colouring on: the right button or Ctrl+click on a candidate, or Ctrl+Alt+1..9
    // on the focus cell, asks for the candidate's next colour; Shift with the button, the
    // button on a placed digit, or Ctrl+Alt+0 for the cell's.
    void markColourAsked(int mark);
    void cellColourAsked(int cell);
    // An event about one of the board's cells (its child index) that assistive technology
    // has been sent: a cell's reading changed, or the focus moved to it.
    void announced(QAccessible::Event event, int child);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double deviceScale() const;  // device pixels per layout pixel: zoom × device ratio
    bool busy() const { return game_.overlay.label1Visible || game_.thinking(); }
    void moveFocus(int cell, bool showFrame);
    void announce(QAccessibleEvent& event, int cell);
    // A press that colours rather than clicks, and what it colours; true when it was one.
    bool colourPress(const QMouseEvent* event, const gw::Hit& hit);

    const gw::Game& game_;
    int zoom_ = 100;
    // A click is a press and a release on the same element; a double-click counts only on
    // the element that took the click just before it, and its release is no click.
    gw::Hit pressed_;
    gw::Hit clicked_;
    ScreenLayer layer_;  // the tints, and the focus frame while it shows
    bool tinted_ = false;
    int focusCell_ = 0;  // r1c1
    bool frameShown_ = false;
    bool colouring_ = false;
    bool printColours_ = false;
    bool colouredLeft_ = false;  // the left button's press coloured: its release is no click
    std::array<QString, gw::kCells> readings_;  // as last announced
    mutable QImage frame_;  // the last screen picture, reused while its size holds
};
