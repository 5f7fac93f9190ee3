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
    if (a.otherText.empty() && b.otherText.empty()) return true;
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

// The board is written as a snapshot and read back as the same state. The bytes go to
// one buffer kept for the life of the process.
void checkRoundTrip(const Board& board) {
    static std::string& bytes = *new std::string;
    encodeSnapshot(board, bytes);
    BoardState again;
    require(decodeSnapshot(bytes, true, "check", again).empty(), "the board's own snapshot does not read");
    require(again == board.state(), "the board's own snapshot reads back as another board");
}

}  // namespace

// A board as bytes: per cell its mark bits and big digit in four bytes, then each odd
// text with its mark. False when the odd texts do not fit.
bool KnownBoards::keyOf(const BoardState& s, Key& key) {
    std::size_t n = 0;
    for (int k = 0; k < kCells; ++k, n += 4) {
        const auto i = std::size_t(k);
        // A sound board has no mark bits past digit 9; the key keeps one more, and a board
        // with bits past that is not kept.
        if ((s.present[i] | s.ownDigit[i]) >> 10) return false;
        const std::uint32_t cell = std::uint32_t(s.present[i]) | std::uint32_t(s.ownDigit[i]) << 10 |
                                   std::uint32_t(std::uint8_t(s.bigChar[i])) << 20 |
                                   std::uint32_t(s.bigHasText[i]) << 28 | std::uint32_t(s.bigVisible[i]) << 29;
        std::memcpy(key.bytes.data() + n, &cell, 4);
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

// Eight bytes at a time, the last word padded with zeros; the size tells keys that differ
// only in trailing zeros apart.
std::size_t KnownBoards::slotOf(const Key& key) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size;
    for (std::size_t i = 0; i < key.size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, key.bytes.data() + i, std::min<std::size_t>(8, key.size - i));
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    return std::size_t((h ^ h >> 29) % slots_.size());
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
    // Whether cell k of the state was found sound before.
    bool cell(const BoardState& s, int k) const {
        if (const std::optional<std::size_t> bit = cellBit(s, k)) return bits_[*bit / 64] >> (*bit % 64) & 1;
        const std::optional<std::uint64_t> key = cellKey(s, k);
        return key && inTable(*key);
    }
    void addCell(const BoardState& s, int k) {
        if (const std::optional<std::size_t> bit = cellBit(s, k))
            bits_[*bit / 64] |= std::uint64_t(1) << (*bit % 64);
        else if (const std::optional<std::uint64_t> key = cellKey(s, k))
            addToTable(*key);
    }
    // Boards that were written and read back unchanged.
    KnownBoards& boards() { return boards_; }

private:
    // Nearly every cell has marks that hold their own digits and a big digit that is
    // empty or 1..9: such a cell has a bit of its own, in a table small enough to stay in
    // the processor's cache, where a look into the large table below missed it most times.
    static constexpr std::size_t kCellBits = std::size_t(kCells) * 512 * 2 * 10;
    static std::optional<std::size_t> cellBit(const BoardState& s, int k) {
        const auto i = std::size_t(k);
        if (s.present[i] != s.ownDigit[i] || s.present[i] > 0x1FF) return std::nullopt;
        const char c = s.bigChar[i];
        std::size_t big = 0;
        if (s.bigHasText[i] && c >= '1' && c <= '9')
            big = std::size_t(c - '0');
        else if (s.bigHasText[i] || c != '\0')
            return std::nullopt;
        return ((i * 512 + s.present[i]) * 2 + s.bigVisible[i]) * 10 + big;
    }

    // Any other cell as a number: its index, mark bits and big digit. Cells whose marks
    // hold odd texts are rare and are always checked.
    static std::optional<std::uint64_t> cellKey(const BoardState& s, int k) {
        const auto i = std::size_t(k);
        if (s.present[i] != s.ownDigit[i]) return std::nullopt;
        return std::uint64_t(k) | std::uint64_t(s.present[i]) << 8 | std::uint64_t(std::uint8_t(s.bigChar[i])) << 24 |
               std::uint64_t(s.bigHasText[i]) << 32 | std::uint64_t(s.bigVisible[i]) << 33;
    }
    // Open addressing over key + 1, 0 marking a free slot; emptied when half full.
    bool inTable(std::uint64_t key) const {
        for (std::size_t i = slotOf(key);; i = (i + 1) % kCellSlots) {
            if (cells_[i] == key + 1) return true;
            if (cells_[i] == 0) return false;
        }
    }
    void addToTable(std::uint64_t key) {
        if (++cellCount_ > kCellSlots / 2) {
            cells_.fill(0);
            cellCount_ = 1;
        }
        std::size_t i = slotOf(key);
        while (cells_[i] != 0) i = (i + 1) % kCellSlots;
        cells_[i] = key + 1;
    }

    static constexpr std::size_t kCellSlots = 1 << 16;
    static std::size_t slotOf(std::uint64_t key) { return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 48); }

    std::array<std::uint64_t, (kCellBits + 63) / 64> bits_{};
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
        if ((last && sameCell(*last, s, k)) || seen.cell(s, k)) continue;
        checkCell(board, k);
        seen.addCell(s, k);
    }
    require(s.otherText.size() == otherMarks, "stray entries among the other mark texts");

    seen.boards().once(s, [&] { checkRoundTrip(board); });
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
