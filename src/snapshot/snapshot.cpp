// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the board as its 810-line snapshot file and reading one back.
#include "snapshot/snapshot.h"

#include "snapshot/bytesource.h"
#include "snapshot/files.h"
#include "snapshot/lines.h"
#include "snapshot/messagetext.h"

#include <array>
#include <cstring>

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

Words decodeSnapshot(std::string_view bytes, bool complete, std::string_view name, BoardState& out) {
    // Build into a scratch board so that a bad file leaves the caller's board alone.
    Board board;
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

        if (line < kMarks) {
            board.setMarkText(line, text == " " ? std::string_view() : text);
        } else {
            const int k = line - kMarks;
            board.setBigText(k, text.empty() || text.front() == ' ' ? std::string_view() : text.substr(0, 1));
            board.setBigVisible(k, !text.empty() && text.back() == '1');
        }
        if (line == kSnapshotLines - 1) {
            out = board.state();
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
