// SPDX-License-Identifier: GPL-3.0-or-later
// Board checks shared by the fuzz targets.
#include "boardcheck.h"

#include "snapshot/snapshot.h"

#include <bit>
#include <cstdio>
#include <cstdlib>

namespace gw::fuzz {

void require(bool ok, std::string_view what) {
    if (ok) return;
    std::fprintf(stderr, "board check failed: %.*s\n", int(what.size()), what.data());
    std::abort();
}

void checkBoard(const Board& board) {
    const BoardState& s = board.state();
    std::size_t otherMarks = 0;
    for (int k = 0; k < kCells; ++k) {
        require((s.present[k] & ~0x1FF) == 0 && (s.ownDigit[k] & ~0x1FF) == 0, "mark bits beyond digit 9");
        require((s.ownDigit[k] & ~s.present[k]) == 0, "a mark holds its digit but counts as absent");
        otherMarks += std::size_t(std::popcount(std::uint16_t(s.present[k] & ~s.ownDigit[k])));
        const std::string_view big = board.bigText(k);
        require(big.size() == (s.bigHasText[k] ? 1u : 0u), "big digit text longer than one character");
        require(big != " " && big != "\r" && big != "\n", "big digit text that a snapshot cannot carry");
        for (int d = 1; d <= 9; ++d) {
            const int m = markOf(k, d);
            const std::string_view text = board.markText(m);
            require(board.markPresent(m) == !text.empty(), "mark presence disagrees with its text");
            require(bool((board.ownDigitMarks(k) >> (d - 1)) & 1) == (text == digitText(d)), "own-digit bit disagrees with the text");
            require(board.markVisible(m) == !board.bigVisible(k), "marks shown together with their big digit");
            require(text != " " && text.find_first_of("\r\n") == std::string_view::npos,
                    "mark text that a snapshot cannot carry");
        }
    }
    require(s.otherText.size() == otherMarks, "stray entries among the other mark texts");

    const std::string bytes = encodeSnapshot(board);
    BoardState again;
    require(decodeSnapshot(bytes, true, "check", again).empty(), "the board's own snapshot does not read");
    require(again == s, "the board's own snapshot reads back as another board");
}

}  // namespace gw::fuzz
