// SPDX-License-Identifier: GPL-3.0-or-later
// The board painted with a QPainter on any paint device, without a widget: the one
// painter behind the screen, the printer, Export and --render.
#pragma once

#include "board/board.h"
#include "board/conflicts.h"
#include "board/layout.h"
#include "board/words.h"
#include "game/keptboard.h"
#include "game/outcome.h"
#include "ui/boardink.h"

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QSize>

#include <array>
#include <string>
#include <vector>

class QPaintDevice;
class QPainter;

// What the screen shows on top of the board: the highlight layer and the focus frame.
// A print shows none of it.
struct ScreenLayer {
    std::array<Tint, gw::kCells> cellTints{};
    std::array<Tint, gw::kMarks> markTints{};
    std::vector<gw::UnitName> units;    // a hint's units, outlined
    std::vector<gw::MarkLink> links;    // a hint's chain or net, drawn between marks
    int focusCell = -1;  // the cell framed, or -1 for no frame
    const gw::UserColours* colours = nullptr;  // the user's colours, when there are any
    bool conflicts = false;  // repeated digits in the problem colour, emptied cells tinted
};

class BoardPainter {
public:
    // Paints `board` with `overlay` over it, in the colours of `palette`. With a layer it
    // paints the screen's picture; without, the printed one (the board alone, dark on
    // white where the theme is dark, with the user's colours only when they are given).
    BoardPainter(const gw::Board& board, const gw::Overlay& overlay, const QPalette& palette,
                 const ScreenLayer* layer = nullptr, const gw::UserColours* printedColours = nullptr)
        : board_(board), overlay_(overlay), palette_(palette), layer_(layer), printedColours_(printedColours) {}

    // The client area as laid out, in pixels at 100 %: 464 × 467.
    static QSize layoutSize();
    // An element's rectangle in layout pixels.
    static QRect pixelRect(const gw::Rect& twips);
    // The layout size at `scale` painter pixels per layout pixel, every edge rounded as
    // the painter rounds it.
    static QSize scaledSize(double scale);

    // Paints the whole client area, bottom of the stacking order first: background, big
    // digits, marks, outlines, grid lines, the focus frame, the overlay. `scale` is the
    // painter's pixels per layout pixel: every edge is rounded to a whole pixel of the
    // painter, so each line and each outline comes out one width all round and every
    // cell one size.
    void paint(QPainter& painter, double scale = 1.0) const;
    // Cell k's box (its big digit's) at `scale`.
    QRect cellRect(int k, double scale) const;
    // The picture at `scale` device pixels per layout pixel.
    QImage image(double scale) const;
    // Paints the client area onto a page (a printer, or any paint device), scaled to fill
    // the printable width or height with its proportions kept, at the top of the page and
    // centred across it. Returns an empty string, or what went wrong.
    gw::Words print(QPaintDevice& page) const;

private:
    void paintHintLayer(QPainter& painter, const ScreenLayer& layer, double pixel, const BoardInk& ink) const;

    const gw::Board& board_;
    const gw::Overlay& overlay_;
    QPalette palette_;
    const ScreenLayer* layer_;
    const gw::UserColours* printedColours_;
};
