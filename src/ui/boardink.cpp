// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the theme's colours for the board and keeping its ink readable.
#include "ui/boardink.h"

#include <QPalette>

#include <cmath>

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

const QColor kWhiteSquare(Qt::white);

// Lines and digits take the theme's ink where it is dark enough to read on white, and
// plain black where it is not (a dark theme's light text would vanish on the squares).
QColor darkInk(const QColor& themeInk) {
    return contrastRatio(themeInk, kWhiteSquare) >= kInkContrast ? themeInk : QColor(Qt::black);
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor inkOn(const QColor& ink, const QColor& background, double ratio) {
    if (contrastRatio(ink, background) >= ratio) return ink;
    // Search the lightness of the ink's own hue and saturation for the one nearest to the
    // ink's that reaches the ratio; the ends, black and white, are the last resort.
    const QColor hsl = ink.toHsl();
    const bool darken = luminance(background) > 0.18;
    int lo = darken ? 0 : hsl.lightness(), hi = darken ? hsl.lightness() : 255;
    const auto at = [&](int l) { return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), l); };
    const auto reaches = [&](int l) { return contrastRatio(at(l), background) >= ratio; };
    if (!reaches(darken ? lo : hi)) return darken ? QColor(Qt::black) : QColor(Qt::white);
    while (lo < hi) {
        if (darken) {  // the largest lightness that reaches
            const int mid = (lo + hi + 1) / 2;
            reaches(mid) ? lo = mid : hi = mid - 1;
        } else {  // the smallest
            const int mid = (lo + hi) / 2;
            reaches(mid) ? hi = mid : lo = mid + 1;
        }
    }
    return at(lo);
}

QColor tintColour(Tint tint) {
    switch (tint) {
    case Tint::Digit: return {0xff, 0xe5, 0x8f};    // amber
    case Tint::Hint: return {0xbf, 0xea, 0xbf};     // green
    case Tint::Problem: return {0xff, 0xbf, 0xbf};  // red
    case Tint::HintOther: return {0xbf, 0xd8, 0xff};  // blue
    case Tint::None: break;
    }
    return kWhiteSquare;
}

QColor userMarkColour(int colour) {
    switch (colour) {
    case 1: return {0x8f, 0xc1, 0xff};  // blue
    case 2: return {0xff, 0xbb, 0x77};  // orange
    case 3: return {0x7f, 0xd8, 0xcf};  // teal
    case 4: return {0xf4, 0xa6, 0xd7};  // pink
    default: break;
    }
    return kWhiteSquare;
}

QColor userCellColour(int colour) {
    switch (colour) {
    case 1: return {0xdb, 0xea, 0xff};
    case 2: return {0xff, 0xe6, 0xcc};
    case 3: return {0xd5, 0xf3, 0xef};
    case 4: return {0xfb, 0xdc, 0xef};
    default: break;
    }
    return kWhiteSquare;
}

BoardInk BoardInk::forScreen(const QPalette& palette) {
    BoardInk ink;
    ink.face = palette.color(QPalette::Active, QPalette::Button);
    ink.faceText = palette.color(QPalette::Active, QPalette::ButtonText);
    ink.digits = darkInk(palette.color(QPalette::Active, QPalette::ButtonText));
    ink.lines = darkInk(palette.color(QPalette::Active, QPalette::WindowText));
    // The theme's grey stays grey, only darker where it is too light to read on white.
    ink.marks = inkOn(palette.color(QPalette::Disabled, QPalette::Text), kWhiteSquare, kInkContrast);
    ink.focus = inkOn(palette.color(QPalette::Active, QPalette::Highlight), kWhiteSquare, 3.0);
    return ink;
}

BoardInk BoardInk::forPrint(const QPalette& palette) {
    BoardInk ink = forScreen(palette);
    if (contrastRatio(ink.face, Qt::black) < kTextContrast) {
        ink.face = kWhiteSquare;
        ink.faceText = Qt::black;
    }
    return ink;
}

QColor BoardInk::resolve(gw::Colour c) const {
    switch (c) {
    case gw::kWindowTextColour: return lines;
    case gw::kButtonFaceColour: return face;
    case gw::kGreyTextColour: return marks;
    case gw::kButtonTextColour: return digits;
    default: break;
    }
    if (c & 0x80000000) return lines;  // another system colour: the window's text
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QColor BoardInk::markInk(gw::Colour colour, Tint tint) const {
    const QColor base = resolve(colour);
    // Only the theme's ink follows the tint; a fixed colour (white, to print without the
    // marks) stays what it was asked to be.
    if (tint == Tint::None || !(colour & 0x80000000)) return base;
    return inkOn(base, tintColour(tint), kInkContrast);
}

QColor BoardInk::digitInk(Tint tint) const {
    return tint == Tint::None ? digits : inkOn(digits, tintColour(tint), kInkContrast);
}
