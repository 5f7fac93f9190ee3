// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the board as its 810-line snapshot file and reading one back.
#include "snapshot/snapshot.h"

#include "snapshot/bytesource.h"
#include "snapshot/files.h"
#include "snapshot/lines.h"
#include "snapshot/messagetext.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace gw {

namespace {

constexpr std::size_t kCellMarkBytes = 9 * 3;

// The nine mark lines of a cell whose marks hold nothing but their own digits, for each
// set of present marks: a cell is copied whole instead of being written line by line.
using CellMarkLines = std::array<char, kCellMarkBytes>;

const std::array<CellMarkLines, 512>& cellMarkLines() {
    static const auto table = [] {
        std::array<CellMarkLines, 512> lines{};
        for (unsigned present = 0; present < 512; ++present) {
            for (int d = 0; d < 9; ++d) {
                lines[present][std::size_t(3 * d)] = (present >> d) & 1 ? char('1' + d) : ' ';
                lines[present][std::size_t(3 * d + 1)] = '\r';
                lines[present][std::size_t(3 * d + 2)] = '\n';
            }
        }
        return lines;
    }();
    return table;
}

}  // namespace

std::string encodeSnapshot(const Board& board) {
    std::string out;
    encodeSnapshot(board, out);
    return out;
}

void encodeSnapshot(const Board& board, std::string& out) {
    out.clear();
    const BoardState& s = board.state();
    if (s.otherText.empty()) {
        // Every present mark holds its own digit: fixed-width lines.
        out.resize(kCells * kCellMarkBytes + kCells * 4);
        char* p = out.data();
        const auto& lines = cellMarkLines();
        for (int k = 0; k < kCells; ++k, p += kCellMarkBytes)
            std::memcpy(p, lines[s.present[k] & 0x1FF].data(), kCellMarkBytes);
        for (int k = 0; k < kCells; ++k) {
            *p++ = s.bigHasText[k] ? s.bigChar[k] : ' ';
            *p++ = s.bigVisible[k] ? '1' : '0';
            *p++ = '\r';
            *p++ = '\n';
        }
        return;
    }
    out.reserve(2600);
    for (int m = 0; m < kMarks; ++m) {
        const std::string_view text = board.markText(m);
        if (text.empty())
            out += ' ';
        else
            out += text;
        out += "\r\n";
    }
    for (int k = 0; k < kCells; ++k) {
        const std::string_view text = board.bigText(k);
        out += text.empty() ? ' ' : text.front();
        out += board.bigVisible(k) ? '1' : '0';
        out += "\r\n";
    }
}

namespace {

// A mark's line, as Board::setMarkText would take it: a space or nothing is no text.
void readMark(BoardState& state, int m, std::string_view text) {
    const auto k = std::size_t(m / 9);
    const auto bit = std::uint16_t(1u << (m % 9));
    if (text.empty() || text == " ") {
        state.present[k] &= std::uint16_t(~bit);
        state.ownDigit[k] &= std::uint16_t(~bit);
    } else if (text == digitText(m % 9 + 1)) {
        state.present[k] |= bit;
        state.ownDigit[k] |= bit;
    } else {
        state.present[k] |= bit;
        state.ownDigit[k] &= std::uint16_t(~bit);
        state.otherText.insert_or_assign(Index(m), std::string(text));
    }
}

// A big digit's line: its first character, unless a space, and whether it ends in 1.
void readBig(BoardState& state, int k, std::string_view text) {
    const auto i = std::size_t(k);
    const bool hasText = !text.empty() && text.front() != ' ';
    state.bigHasText[i] = hasText;
    state.bigChar[i] = hasText ? text.front() : '\0';
    state.bigVisible[i] = !text.empty() && text.back() == '1';
}

bool lineEnd(char c) { return c == '\r' || c == '\n'; }

// The layout encodeSnapshot writes for a board without odd mark texts, and most files
// have: one character and CR LF for each mark, two and CR LF for each big digit. Such a
// file is read without splitting it into lines, to the same state; anything else (and
// whatever follows the 810th line is no matter) returns false, with `state` as it came,
// and is read line by line.
bool readFixedWidth(std::string_view bytes, BoardState& state) {
    if (bytes.size() < kCells * kCellMarkBytes + kCells * 4) return false;
    BoardState read;
    const auto& lines = cellMarkLines();
    const char* p = bytes.data();
    for (int k = 0; k < kCells; ++k, p += kCellMarkBytes) {
        // A mark's one character, as readMark takes it: a space, its own digit, or an odd
        // text. A cell whose marks hold only their own digits is the very lines that
        // encodeSnapshot copies for it, and is compared with them whole.
        unsigned present = 0;
        for (int d = 0; d < 9; ++d) present |= unsigned(p[3 * d] != ' ') << d;
        unsigned own = present;
        if (std::memcmp(p, lines[present].data(), kCellMarkBytes) != 0) {
            own = 0;
            for (int d = 0; d < 9; ++d) {
                const char* line = p + 3 * d;
                if (lineEnd(line[0]) || line[1] != '\r' || line[2] != '\n') return false;
                if (line[0] == ' ') continue;
                if (line[0] == char('1' + d))
                    own |= 1u << d;
                else
                    read.otherText.insert_or_assign(Index(9 * k + d), std::string(1, line[0]));
            }
        }
        read.present[std::size_t(k)] = std::uint16_t(present);
        read.ownDigit[std::size_t(k)] = std::uint16_t(own);
    }
    for (int k = 0; k < kCells; ++k, p += 4) {
        if (lineEnd(p[0]) || lineEnd(p[1]) || p[2] != '\r' || p[3] != '\n') return false;
        readBig(read, k, std::string_view(p, 2));
    }
    state = std::move(read);
    return true;
}

}  // namespace

Words decodeSnapshot(std::string_view bytes, bool complete, std::string_view name, BoardState& out) {
    // Build into a scratch state so that a bad file leaves the caller's board alone. Every
    // line sets all there is of its mark or big digit, as Board's setters would, without
    // the upkeep a whole board does at every change; the caller's board restores the state.
    BoardState state;
    if (readFixedWidth(bytes, state)) {
        out = std::move(state);
        return {};
    }
    LineReader lines(bytes);
    for (int line = 0; line < kSnapshotLines; ++line) {
        if (!lines.more()) {
            if (!complete) break;
            return {GW_WORDS("Error", "%1 is not a board: it ends after line %2 of 810"),
                    {quotedPath(name), std::to_string(line)}};
        }
        bool ended = false;
        const std::string_view text = lines.next(ended);
        if (!ended && !complete) break;  // the line may go on past what was read

        if (line < kMarks)
            readMark(state, line, text);
        else
            readBig(state, line - kMarks, text);
        if (line == kSnapshotLines - 1) {
            out = std::move(state);
            return {};
        }
    }
    return {GW_WORDS("Error", "%1 is not a board: its first 810 lines exceed 64 KiB"), {quotedPath(name)}};
}

Words readSnapshotFile(const std::string& path, BoardState& out) {
    std::string bytes;
    bool whole = false;
    if (Words error = readFilePrefix(path, kSnapshotLimit, bytes, whole); !error.empty()) return error;
    return decodeSnapshot(bytes, whole, path, out);
}

}  // namespace gw
