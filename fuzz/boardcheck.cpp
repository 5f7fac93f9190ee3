// SPDX-License-Identifier: GPL-3.0-or-later
// Board checks shared by the fuzz targets.
#include "boardcheck.h"

#include "snapshot/snapshot.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace gw::fuzz {

void require(bool ok, std::string_view what) {
    if (ok) return;
    std::fprintf(stderr, "board check failed: %.*s\n", int(what.size()), what.data());
    std::abort();
}

namespace {

// Whether cell k is alike in both states, the odd texts of its marks included.
bool sameCell(const BoardState& a, const BoardState& b, int k) {
    const auto i = std::size_t(k);
    if (a.present[i] != b.present[i] || a.ownDigit[i] != b.ownDigit[i] || a.bigChar[i] != b.bigChar[i] ||
        a.bigHasText[i] != b.bigHasText[i] || a.bigVisible[i] != b.bigVisible[i])
        return false;
    const auto from = [k](const BoardState& s) { return s.otherText.lower_bound(markOf(k, 1)); };
    const auto to = [k](const BoardState& s) { return s.otherText.upper_bound(markOf(k, 9)); };
    return std::equal(from(a), to(a), from(b), to(b));
}

// What must hold of one cell, read through the board's accessors.
void checkCell(const Board& board, int k) {
    const BoardState& s = board.state();
    require((s.present[k] & ~0x1FF) == 0 && (s.ownDigit[k] & ~0x1FF) == 0, "mark bits beyond digit 9");
    require((s.ownDigit[k] & ~s.present[k]) == 0, "a mark holds its digit but counts as absent");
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

}  // namespace

// Everything checked here is worked out from the board's state alone (its accessors read
// it, the snapshot is written from it and read into a state), so what held of the last
// state checked holds again of the cells that are alike in it.
void checkBoard(const Board& board, std::optional<BoardState>& last) {
    const BoardState& s = board.state();
    if (last && *last == s) return;
    std::size_t otherMarks = 0;
    for (int k = 0; k < kCells; ++k) {
        otherMarks += std::size_t(std::popcount(std::uint16_t(s.present[k] & ~s.ownDigit[k])));
        if (!last || !sameCell(*last, s, k)) checkCell(board, k);
    }
    require(s.otherText.size() == otherMarks, "stray entries among the other mark texts");

    const std::string bytes = encodeSnapshot(board);
    BoardState again;
    require(decodeSnapshot(bytes, true, "check", again).empty(), "the board's own snapshot does not read");
    require(again == s, "the board's own snapshot reads back as another board");
    last = s;
}

void checkBoard(const Board& board) {
    std::optional<BoardState> none;
    checkBoard(board, none);
}

}  // namespace gw::fuzz
