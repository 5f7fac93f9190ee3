// SPDX-License-Identifier: GPL-3.0-or-later
// Which element of the window takes the mouse at a point: the window's stacking order
// as far as input goes, without the toolkit, so that it can be checked point by point.
#pragma once

#include "board/board.h"
#include "board/layout.h"

#include <cstdint>

namespace gw {

struct Hit {
    enum class Kind : std::uint8_t { None, Mark, Big };
    Kind kind = Kind::None;
    Index index = -1;  // mark index for Mark, cell index for Big

    friend bool operator==(Hit, Hit) = default;
};

// Whether the element takes a click: hidden elements take none. A cell's marks are shown
// while it is unsolved, its big digit while it is solved. The mouse, the keys, the
// command line's gestures and Game's double-click all go by this.
bool takesClicks(const Board& board, Hit hit);

// The element under the client-area point (x, y), in twips. From the top down: the busy
// overlay takes the pointer and does nothing with it; the grid lines and outlines are
// drawn over the marks but take no pointer, so a point on them falls through; then the
// marks, then the big digits. Hidden elements take nothing. Where two elements of one
// family overlap (a 15-twip strip), the higher index lies on top.
Hit hitTest(const Board& board, const Overlay& overlay, int x, int y);

}  // namespace gw
