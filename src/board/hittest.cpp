// SPDX-License-Identifier: GPL-3.0-or-later
// Which element takes the pointer at a point of the client area.
#include "board/hittest.h"

namespace gw {

Hit hitTest(const Board& board, const Overlay& overlay, int x, int y) {
    if ((overlay.label2Visible && kLabel2Rect.contains(x, y)) || (overlay.label1Visible && kLabel1Rect.contains(x, y)))
        return {};
    for (int m = kMarks - 1; m >= 0; --m)
        if (board.markVisible(m) && board.markRect(m).contains(x, y)) return {Hit::Kind::Mark, Index(m)};
    for (int k = kCells - 1; k >= 0; --k)
        if (board.bigVisible(k) && board.bigRect(k).contains(x, y)) return {Hit::Kind::Big, Index(k)};
    return {};
}

}  // namespace gw
