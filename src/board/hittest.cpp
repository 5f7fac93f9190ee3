// SPDX-License-Identifier: GPL-3.0-or-later
// Which element takes the pointer at a point of the client area.
#include "board/hittest.h"

namespace gw {

// A cell's marks and its big digit read the same bigVisible flag, so only one of the two can take
// clicks.
bool takesClicks(const Board& board, Hit hit) {
    switch (hit.kind) {
    case Hit::Kind::Mark: return board.markVisible(hit.index);
    case Hit::Kind::Big: return board.bigVisible(hit.index);
    // A default Hit carries index -1, which must not reach the board's arrays.
    case Hit::Kind::None: break;
    }
    return false;
}

Hit hitTest(const Board& board, const Overlay& overlay, int x, int y) {
    if ((overlay.label2Visible && kLabel2Rect.contains(x, y)) || (overlay.label1Visible && kLabel1Rect.contains(x, y)))
        return {};
    // The first match returns, so counting down is what lets the higher index win an overlap.
    for (int m = kMarks - 1; m >= 0; --m)
        if (const Hit hit{Hit::Kind::Mark, Index(m)}; takesClicks(board, hit) && board.markRect(m).contains(x, y))
            return hit;
    for (int k = kCells - 1; k >= 0; --k)
        if (const Hit hit{Hit::Kind::Big, Index(k)}; takesClicks(board, hit) && board.bigRect(k).contains(x, y))
            return hit;
    return {};
}

}  // namespace gw
