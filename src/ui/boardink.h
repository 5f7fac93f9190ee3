// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the board is painted in: the theme's own, except that ink on the white
// squares always stands out from them, whatever the theme, and a print is dark on white.
#pragma once

#include "board/board.h"
#include "game/outcome.h"

#include <QColor>

class QPalette;

// The contrast ratio of two colours by their relative luminance, from 1 (the same) to 21
// (black on white); 4.5 is what small text needs to be read comfortably.
double contrastRatio(const QColor& a, const QColor& b);

// `ink` when it has at least `ratio` against `background`; otherwise the same hue, moved
// towards black (or towards white on a dark background) just far enough to reach it.
QColor inkOn(const QColor& ink, const QColor& background, double ratio);

inline constexpr double kTextContrast = 4.5;
// What the board asks of its text colours: a little more than kTextContrast, because the
// thin strokes of small antialiased text never quite reach their colour, and it is the
// pixels that must be read.
inline constexpr double kInkContrast = 5.0;

// The tints of the highlight layer, drawn in place of a square's white; ink on a tint
// keeps the contrast it has on white.
using Tint = gw::Tint;

struct BoardInk {
    QColor face;      // the window's background and the busy overlay (button face)
    QColor faceText;  // the overlay's text, on the face
    QColor digits;    // big digits, on white (button text)
    QColor marks;     // marks, on white (grey text)
    QColor lines;     // grid lines, over white (window text)
    QColor focus;     // the frame round the focus cell

    // The screen's colours from the theme's palette.
    static BoardInk forScreen(const QPalette& palette);
    // A printer's: the same where the theme is light, and dark ink on white paper where
    // it is not.
    static BoardInk forPrint(const QPalette& palette);

    // A colour of the board's own encoding: a system colour from this set, anything else
    // as it is given.
    QColor resolve(gw::Colour colour) const;
    // The ink of a mark in `colour` on a square of `tint`.
    QColor markInk(gw::Colour colour, Tint tint) const;
    QColor digitInk(Tint tint) const;
};

// The square's background for a tint: white for none.
QColor tintColour(Tint tint);

// The user's colours, 1 to 4, as a candidate's square and as a cell's; white for 0.
// Each set is two pairs of opposite hues, a cell's paler than a candidate's.
QColor userMarkColour(int colour);
QColor userCellColour(int colour);

// The ink of a digit in conflict: red, dark enough to read on every square.
inline const QColor kProblemInk{0xc0, 0x00, 0x00};
