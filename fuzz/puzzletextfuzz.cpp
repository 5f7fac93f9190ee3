// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the puzzle text readers: whatever bytes a collection holds, each puzzle read
// from it either writes out and reads back as the same puzzle in every format that can
// hold it, or is refused with a line and column inside its text; reading the bytes in
// small pieces gives the same puzzles as reading them at once.
#include "boardcheck.h"

#include "formats/puzzletext.h"
#include "formats/puzzlewriter.h"
#include "snapshot/bytesource.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace gw;
using gw::fuzz::require;

constexpr Format kFormats[] = {Format::Line, Format::Grid, Format::Marks, Format::Sukaku};

// At most `step` bytes a read, as a pipe may deliver them.
class Trickle : public ByteSource {
public:
    Trickle(std::string_view text, std::size_t step) : text_(text), step_(step) {}
    std::size_t read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min({size, step_, text_.size()});
        std::copy_n(text_.data(), n, buffer);
        text_.remove_prefix(n);
        return n;
    }

private:
    std::string_view text_;
    std::size_t step_;
};

struct Read {
    std::vector<std::string> puzzles;  // each puzzle's lines as "number:commented:text\n"
    std::string stop;
};

Read readAll(ByteSource& source) {
    Read read;
    CollectionReader reader(source);
    while (const std::vector<TextLine>* lines = reader.next()) {
        std::string flat;
        for (const TextLine& line : *lines)
            flat += std::to_string(line.number) + ":" + (line.commented ? "1:" : "0:") + std::string(line.text) + "\n";
        read.puzzles.push_back(flat);
    }
    if (reader.tooLong()) read.stop = reader.tooLong()->describe();
    return read;
}

// A complaint must point inside the puzzle's text: one of its lines, a column from 1 to
// just past that line's end.
void requireInside(const ParseError& error, const std::vector<TextLine>& lines) {
    require(error.describe().find('\n') == std::string::npos, "a complaint runs over more than one line");
    for (const TextLine& line : lines)
        if (line.number == error.line) {
            require(error.column >= 1 && std::size_t(error.column) <= line.text.size() + 1,
                    "a complaint names a column outside its line");
            return;
        }
    require(false, "a complaint names a line outside the puzzle");
}

// What a format keeps of a puzzle: the line and grid formats only the placed digits.
Puzzle keptBy(const Puzzle& puzzle, Format format) {
    if (format == Format::Marks || format == Format::Sukaku) return puzzle;
    Puzzle digits;
    digits.digit = puzzle.digit;
    return digits;
}

// Marks of placed cells, and of every cell where the puzzle carries none, say nothing.
bool samePuzzle(const Puzzle& a, const Puzzle& b) {
    if (a.digit != b.digit || a.hasMarks != b.hasMarks) return false;
    if (!a.hasMarks) return true;
    for (int i = 0; i < kCells; ++i)
        if (!a.digit[i] && a.marks[i] != b.marks[i]) return false;
    return true;
}

bool hasCandidateGroup(const Puzzle& puzzle) {
    for (int i = 0; i < kCells; ++i)
        if (!puzzle.digit[i] && std::popcount(puzzle.marks[i]) >= 2) return true;
    return false;
}

void requireRoundTrip(const Puzzle& puzzle) {
    for (const Format format : kFormats) {
        // A puzzle of givens alone has no marks for the formats that write marks.
        if ((format == Format::Marks || format == Format::Sukaku) && !puzzle.hasMarks) continue;
        const Puzzle kept = keptBy(puzzle, format);
        if (firstCellReadBackDifferently(kept, format) >= 0) continue;  // the format cannot hold it
        const std::string text = writePuzzle(kept, format);
        for (const bool named : {true, false}) {
            // A pencil-mark grid without a group of two digits is a grid as well, and is
            // recognised as one: the format must be named for it.
            if (!named && format == Format::Marks && !hasCandidateGroup(kept)) continue;
            Parsed back;
            ParseError error;
            const bool ok = parseFirstPuzzle(text, named ? std::optional(format) : std::nullopt, back, error);
            require(ok, "a written puzzle does not read back");
            require(samePuzzle(back.puzzle, kept), "a written puzzle reads back as another");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    TextSource whole(bytes);
    CollectionReader reader(whole);
    std::size_t count = 0;
    while (const std::vector<TextLine>* lines = reader.next()) {
        require(!lines->empty(), "a puzzle without lines");
        ++count;
        Parsed parsed;
        ParseError error;
        if (parsePuzzle(*lines, std::nullopt, parsed, error)) {
            requireRoundTrip(parsed.puzzle);
        } else {
            requireInside(error, *lines);
        }
        for (const Format format : kFormats) {
            if (parsePuzzle(*lines, format, parsed, error))
                requireRoundTrip(parsed.puzzle);
            else
                requireInside(error, *lines);
        }
    }

    // The same bytes a few at a time: the same puzzles, the same end.
    TextSource again(bytes);
    const Read atOnce = readAll(again);
    require(atOnce.puzzles.size() == count, "a second reading found another number of puzzles");
    Trickle pieces(bytes, 1 + (size % 7));
    const Read inPieces = readAll(pieces);
    require(inPieces.puzzles == atOnce.puzzles, "reading in pieces splits the text differently");
    require(inPieces.stop == atOnce.stop, "reading in pieces stops elsewhere");

    // The first puzzle as import takes it: from any text, a puzzle or a complaint.
    for (const bool named : {false, true}) {
        Parsed parsed;
        ParseError error;
        if (!parseFirstPuzzle(bytes, named ? std::optional(Format::Marks) : std::nullopt, parsed, error))
            require(error.line >= 1 && error.column >= 1, "a complaint without a place");
    }
    return 0;
}
