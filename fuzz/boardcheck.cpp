// SPDX-License-Identifier: GPL-3.0-or-later
// Board checks shared by the fuzz targets.
#include "boardcheck.h"

#include "snapshot/snapshot.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The board is written as a snapshot and read back as the same state.
void checkRoundTrip(const Board& board) {
    const std::string bytes = encodeSnapshot(board);
    BoardState again;
    require(decodeSnapshot(bytes, true, "check", again).empty(), "the board's own snapshot does not read");
    require(again == board.state(), "the board's own snapshot reads back as another board");
}

}  // namespace

// A board as bytes: per cell its mark bits and big digit, then each odd text with its
// mark. False when the odd texts do not fit.
bool KnownBoards::keyOf(const BoardState& s, Key& key) {
    std::size_t n = 0;
    for (int k = 0; k < kCells; ++k) {
        const auto i = std::size_t(k);
        key.bytes[n++] = char(s.present[i] & 0xFF);
        key.bytes[n++] = char(s.present[i] >> 8);
        key.bytes[n++] = char(s.ownDigit[i] & 0xFF);
        key.bytes[n++] = char(s.ownDigit[i] >> 8);
        key.bytes[n++] = s.bigChar[i];
        key.bytes[n++] = char(s.bigHasText[i] | s.bigVisible[i] << 1);
    }
    for (const auto& [m, text] : s.otherText) {
        if (text.size() > 255 || n + 3 + text.size() > key.bytes.size()) return false;
        key.bytes[n++] = char(m & 0xFF);
        key.bytes[n++] = char(m >> 8);
        key.bytes[n++] = char(text.size());
        std::memcpy(key.bytes.data() + n, text.data(), text.size());
        n += text.size();
    }
    key.size = std::uint16_t(n);
    return true;
}

std::size_t KnownBoards::slotOf(const Key& key) const {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < key.size; ++i) h = (h ^ std::uint8_t(key.bytes[i])) * 0x100000001b3ull;
    return std::size_t((h ^ h >> 29) % slots_.size());
}

bool KnownBoards::contains(const BoardState& s) {
    if (!keyOf(s, scratch_)) return false;
    const Key& slot = slots_[slotOf(scratch_)];
    return slot.size == scratch_.size && std::memcmp(slot.bytes.data(), scratch_.bytes.data(), slot.size) == 0;
}

void KnownBoards::add(const BoardState& s) {
    if (keyOf(s, scratch_)) slots_[slotOf(scratch_)] = scratch_;
}

namespace {

// Cells and boards already found sound in this process. Every action run starts from
// the same board, and most of the fuzzer's inputs begin as one run before began, so the
// same cells and boards come back again and again: what held of one holds of it again,
// for the same reason that what held of the last state holds of the cells alike in it.
// A check that fails stops the process, so only sound ones are ever kept. The tables are
// made once and never allocate again: the fuzzer takes memory that a run keeps for a
// possible leak, and looks for one at length.
class Known {
public:
    // A cell as a number: its index, mark bits and big digit. Cells whose marks hold odd
    // texts are rare and are always checked.
    static std::optional<std::uint64_t> cellKey(const BoardState& s, int k) {
        const auto i = std::size_t(k);
        if (s.present[i] != s.ownDigit[i]) return std::nullopt;
        return std::uint64_t(k) | std::uint64_t(s.present[i]) << 8 | std::uint64_t(std::uint8_t(s.bigChar[i])) << 24 |
               std::uint64_t(s.bigHasText[i]) << 32 | std::uint64_t(s.bigVisible[i]) << 33;
    }
    // Open addressing over key + 1, 0 marking a free slot; emptied when half full.
    bool cell(std::uint64_t key) const {
        for (std::size_t i = slotOf(key);; i = (i + 1) % kCellSlots) {
            if (cells_[i] == key + 1) return true;
            if (cells_[i] == 0) return false;
        }
    }
    // Boards that were written and read back unchanged.
    KnownBoards& boards() { return boards_; }

    void addCell(std::uint64_t key) {
        if (++cellCount_ > kCellSlots / 2) {
            cells_.fill(0);
            cellCount_ = 1;
        }
        std::size_t i = slotOf(key);
        while (cells_[i] != 0) i = (i + 1) % kCellSlots;
        cells_[i] = key + 1;
    }

private:
    static constexpr std::size_t kCellSlots = 1 << 20;
    static std::size_t slotOf(std::uint64_t key) { return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 44); }

    std::array<std::uint64_t, kCellSlots> cells_{};
    std::size_t cellCount_ = 0;
    KnownBoards boards_;
};

Known& known() {
    static Known* const k = new Known;  // made once, for the life of the process
    return *k;
}

}  // namespace

// Everything checked here is worked out from the board's state alone (its accessors read
// it, the snapshot is written from it and read into a state), so what held of the last
// state checked holds again of the cells that are alike in it.
void checkBoard(const Board& board, std::optional<BoardState>& last) {
    const BoardState& s = board.state();
    if (last && *last == s) return;
    Known& seen = known();
    std::size_t otherMarks = 0;
    for (int k = 0; k < kCells; ++k) {
        otherMarks += std::size_t(std::popcount(std::uint16_t(s.present[k] & ~s.ownDigit[k])));
        if (last && sameCell(*last, s, k)) continue;
        const std::optional<std::uint64_t> key = Known::cellKey(s, k);
        if (key && seen.cell(*key)) continue;
        checkCell(board, k);
        if (key) seen.addCell(*key);
    }
    require(s.otherText.size() == otherMarks, "stray entries among the other mark texts");

    if (!seen.boards().contains(s)) {
        checkRoundTrip(board);
        seen.boards().add(s);
    }
    last = s;
}

void checkBoard(const Board& board) {
    const BoardState& s = board.state();
    std::size_t otherMarks = 0;
    for (int k = 0; k < kCells; ++k) {
        otherMarks += std::size_t(std::popcount(std::uint16_t(s.present[k] & ~s.ownDigit[k])));
        checkCell(board, k);
    }
    require(s.otherText.size() == otherMarks, "stray entries among the other mark texts");
    checkRoundTrip(board);
}

}  // namespace gw::fuzz
