// SPDX-License-Identifier: GPL-3.0-or-later
// Boards to puzzles.
#include "formats/puzzle.h"

namespace gw {

Puzzle puzzleOfBoard(const Board& board) {
    Puzzle p;
    p.hasMarks = true;
    for (int i = 0; i < kCells; ++i) {
        const int k = cellOfReading(i);
        const std::string_view text = board.bigText(k);
        if (board.solved(k) && text.size() == 1 && text[0] >= '1' && text[0] <= '9')
            p.digit[i] = std::uint8_t(text[0] - '0');
        else
            p.marks[i] = board.presentMarks(k);
    }
    return p;
}

}  // namespace gw
