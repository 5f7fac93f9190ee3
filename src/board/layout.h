// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fixed elements besides the marks and big digits (which the board places):
// client area, grid lines, quadrant outlines and the busy overlay (and whether it shows),
// all in twips.
#pragma once

#include "board/geometry.h"

#include <array>
#include <string_view>

namespace gw {

// 1440 twips to the inch; the window is drawn at 15 twips to a (96 dpi) pixel.
inline constexpr int kTwipsPerPixel = 15;

inline constexpr int kClientWidth = 6960;
inline constexpr int kClientHeight = 7005;

// Label1 covers the board while Think runs; Label2 carries its text.
struct Overlay {
    bool label1Visible = false;
    bool label1Opaque = false;  // opaque only while Think shows it
    bool label2Visible = false;
};
inline constexpr Rect kLabel1Rect{120, 120, 6735, 6735};
inline constexpr Rect kLabel2Rect{2640, 3000, 2055, 495};
inline constexpr std::string_view kLabel2Text = "Thinking:  Please wait...";

// Thin one-pixel lines between the cells of a quadrant; the quadrant outlines draw the
// lines between quadrants.
struct Line {
    int x1, y1, x2, y2;
};
inline constexpr std::array<Line, 12> kGridLines{{
    {960, 240, 960, 6720}, {1680, 240, 1680, 6720}, {3120, 240, 3120, 6720},   // Line1
    {3840, 240, 3840, 6720}, {5280, 240, 5280, 6720}, {6000, 240, 6000, 6720},
    {240, 960, 6720, 960}, {240, 3120, 6720, 3120}, {240, 5280, 6720, 5280},   // Line2
    {240, 1680, 6720, 1680}, {240, 3840, 6720, 3840}, {240, 6000, 6720, 6000}, // Line3
}};

// Quadrant outline q (Shape1): 2175 twips square, neighbours overlapping by 15, drawn
// with a navy border three pixels wide.
constexpr Rect outlineRect(int q) { return {240 + 2160 * (q % 3), 240 + 2160 * (q / 3), 2175, 2175}; }
inline constexpr int kOutlinePixels = 3;

}  // namespace gw
