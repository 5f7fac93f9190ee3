// SPDX-License-Identifier: GPL-3.0-or-later
// Boards to puzzles and back.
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

// A placement empties mark d of every peer and gives its own cell's mark d back, so a
// placed cell keeps the marks that no peer's digit took: a peer's other digit always
// does, a peer's equal digit only when that peer is placed later in reading order.
BoardState boardOfPuzzle(const Puzzle& puzzle) {
    constexpr std::uint16_t kAll = 0x1FF;
    BoardState s;
    for (int k = 0; k < kCells; ++k) {
        const int i = readingIndex(k);
        const int d = puzzle.digit[i];
        std::uint16_t taken = 0;
        for (const Index j : peersAndSelf(k)) {
            const int e = puzzle.digit[readingIndex(j)];
            if (j != k && e != 0 && (e != d || readingIndex(j) > i)) taken |= std::uint16_t(1u << (e - 1));
        }
        std::uint16_t marks = kAll & std::uint16_t(~taken);
        if (d != 0) {
            s.bigChar[k] = char('0' + d);
            s.bigHasText[k] = true;
            s.bigVisible[k] = true;
        } else if (puzzle.hasMarks) {
            marks = puzzle.marks[i] & kAll;
        }
        s.present[k] = marks;
        s.ownDigit[k] = marks;
    }
    return s;
}

}  // namespace gw
