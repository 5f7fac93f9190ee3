// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes snapshot reading: whatever bytes a file holds, the reader either gives a board
// that keeps every board rule and reads back the same after it is written, or refuses
// with a message and leaves the caller's board alone.
#include "boardcheck.h"

#include "snapshot/snapshot.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace gw;
using gw::fuzz::require;

constexpr std::string_view kName = "fuzzed file.qzl";

// A board that no file can give (a big digit with a hidden text of 'z'), to show whether
// a refused read touched it.
BoardState untouchedMarker() {
    Board board;
    board.setBigText(40, "z");
    board.setMarkText(5, "marker");
    return board.state();
}

// The reading rules in their plainest form, to compare the reader against: lines end at
// CR LF, CR or LF; a line cut off by the end of a partial read is no line; a mark line
// of one space is an empty mark; a cell line gives its first character (unless a space)
// and is shown when its last character is '1'.
struct Reference {
    bool ok = false;
    std::vector<std::string_view> lines;
};

Reference readPlainly(std::string_view bytes, bool complete) {
    Reference ref;
    std::size_t i = 0;
    while (ref.lines.size() < std::size_t(kSnapshotLines) && i < bytes.size()) {
        std::size_t j = i;
        while (j < bytes.size() && bytes[j] != '\r' && bytes[j] != '\n') ++j;
        if (j == bytes.size() && !complete) break;
        ref.lines.push_back(bytes.substr(i, j - i));
        if (j + 1 < bytes.size() && bytes[j] == '\r' && bytes[j + 1] == '\n') ++j;
        i = j + 1;
    }
    ref.ok = ref.lines.size() == std::size_t(kSnapshotLines);
    return ref;
}

void compareWithReference(const Board& board, const Reference& ref) {
    for (int m = 0; m < kMarks; ++m) {
        const std::string_view line = ref.lines[std::size_t(m)];
        require(board.markText(m) == (line == " " ? std::string_view() : line), "a mark text differs from its line");
    }
    for (int k = 0; k < kCells; ++k) {
        const std::string_view line = ref.lines[std::size_t(kMarks + k)];
        const std::string_view big = line.empty() || line[0] == ' ' ? std::string_view() : line.substr(0, 1);
        require(board.bigText(k) == big, "a big digit differs from its line");
        require(board.bigVisible(k) == (!line.empty() && line.back() == '1'), "a big digit's visibility differs");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    // The reader takes at most the limit's worth of bytes from the file, and knows
    // whether that was all of it.
    const std::string_view read = file.substr(0, kSnapshotLimit);
    const bool whole = file.size() <= kSnapshotLimit;

    static const BoardState marker = untouchedMarker();
    BoardState out = marker;
    const std::string error = decodeSnapshot(read, whole, kName, out).english();
    const Reference ref = readPlainly(read, whole);
    if (!error.empty()) {
        require(!ref.ok, "a board was refused");
        require(out == marker, "a refused file changed the board");
        require(error.find(kName) != std::string::npos, "the message does not name the file");
        return 0;
    }
    require(ref.ok, "a file short of 810 lines was taken for a board");
    Board board;
    board.restore(out);
    compareWithReference(board, ref);
    gw::fuzz::checkBoard(board);

    // Reading stops at line 810, so any part of the file that holds those lines gives
    // the same board, and a part that does not is refused.
    for (const std::size_t cut : {read.size() / 2, read.size() - 1}) {
        BoardState part = marker;
        if (decodeSnapshot(read.substr(0, cut), false, kName, part).empty())
            require(part == out, "a partial read gave another board");
        else
            require(part == marker, "a refused partial read changed the board");
    }
    return 0;
}
