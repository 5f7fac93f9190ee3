// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's words, the finished board's check, and the kept board's file.
#include "game/keptboard.h"

#include "snapshot/lines.h"
#include "snapshot/snapshot.h"
#include "solver/exactsolver.h"

#include <charconv>

namespace gw {

namespace {

// Turns the play state around a board into text and back. The kept form is a header, a clock line
// and a colours line, each ended by CR LF, with the snapshot bytes after them. The encoder and
// decoder share the three constants below and must keep the same order of lines. The decoder works
// on local values and hands them over only after its last check. The clock text and the finished
// check stand apart from this and hold no state.
constexpr std::string_view kHeader = "Gridwinkle kept board 1";
constexpr std::string_view kClockField = "clock ";
constexpr std::string_view kColoursField = "colours ";

Words damaged(Sentence what) { return {GW_WORDS("Message", "the kept board is damaged: %1"), {Words(what)}}; }

}  // namespace

// Only seconds, and minutes past the hour, are padded: 247999 ms is 247 s, "4:07", and 3723000 ms
// is 3723 s, "1:02:03". A negative time shows as "0:00".
std::string clockText(Millis elapsed) {
    const long long s = elapsed < 0 ? 0 : elapsed / 1000;
    const auto two = [](long long n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    if (s >= 3600) return std::to_string(s / 3600) + ":" + two(s / 60 % 60) + ":" + two(s % 60);
    return std::to_string(s / 60) + ":" + two(s % 60);
}

bool finishedRight(const Board& board) {
    CellDigits allowed{};
    for (int k = 0; k < kCells; ++k) {
        if (!board.solved(k) || board.bigDigitBit(k) == 0) return false;
        allowed[k] = board.bigDigitBit(k);
    }
    // Each cell is down to one digit here, so the count is 1, or 0 when two equal digits share a
    // row, column or box.
    return countSolutions(allowed, 2) == 1;
}

std::string encodeKeptBoard(const Board& board, const UserColours& colours, Millis clock) {
    std::string out(kHeader);
    out += "\r\n";
    out += kClockField;
    // A negative time is written as 0, because the decoder refuses a minus value.
    out += std::to_string(clock < 0 ? 0 : clock);
    out += "\r\n";
    out += kColoursField;
    // One character per colour, 729 marks and then 81 cells, with no separator; the decoder tells
    // them apart by position alone.
    for (const std::uint8_t c : colours.marks) out += char('0' + c);
    for (const std::uint8_t c : colours.cells) out += char('0' + c);
    out += "\r\n";
    return out + encodeSnapshot(board);
}

Words decodeKeptBoard(std::string_view bytes, BoardState& board, UserColours& colours, Millis& clock) {
    LineReader lines(bytes);
    if (lines.next() != kHeader) return damaged(GW_WORDS("Message", "it is not a kept board"));
    std::string_view line = lines.next();
    Millis time = -1;
    if (!line.starts_with(kClockField)) return damaged(GW_WORDS("Message", "its clock is missing"));
    line.remove_prefix(kClockField.size());
    const auto [end, failed] = std::from_chars(line.data(), line.data() + line.size(), time);
    // from_chars stops at the first character that is no digit, so the end check is what refuses
    // "12x". It accepts a minus sign, hence the test for a negative time.
    if (failed != std::errc{} || end != line.data() + line.size() || time < 0) return damaged(GW_WORDS("Message", "its clock is missing"));

    line = lines.next();
    UserColours read;
    // The exact length keeps the index within both arrays in the loop below.
    if (!line.starts_with(kColoursField) || line.size() != kColoursField.size() + kMarks + kCells)
        return damaged(GW_WORDS("Message", "its colours are missing"));
    line.remove_prefix(kColoursField.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] < '0' || line[i] > char('0' + UserColours::kColours)) return damaged(GW_WORDS("Message", "its colours are missing"));
        (i < kMarks ? read.marks[i] : read.cells[i - kMarks]) = std::uint8_t(line[i] - '0');
    }

    BoardState state;
    if (Words error = decodeSnapshot(lines.rest(), true, "kept board", state); !error.empty()) return error;
    // From here nothing can be refused, so the caller's three values change together or not at
    // all.
    board = state;
    colours = read;
    clock = time;
    return {};
}

}  // namespace gw
