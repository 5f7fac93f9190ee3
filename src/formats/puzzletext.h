// SPDX-License-Identifier: GPL-3.0-or-later
// Reading puzzles from the text formats people trade them in: the 81-character line,
// the nine-line grid, the pencil-mark grid and the 729-character candidate string, and
// collections of them. Every complaint names the line and column where it arose.
#pragma once

#include "board/words.h"
#include "formats/puzzle.h"
#include "snapshot/lines.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class ByteSource;

// A puzzle's text takes a few kilobytes in any format, borders and blanks included. One
// whose lines run past this is refused rather than held; a collection has no limit.
inline constexpr std::size_t kPuzzleTextLimit = 64 * 1024;

enum class Format { Line, Grid, Marks, Sukaku };

std::optional<Format> formatNamed(std::string_view name);
std::string_view formatName(Format format);

// One line of a text, without its line end and without a `#` comment; `number` counts
// from 1 and columns count bytes from 1 of the line as written.
struct TextLine {
    std::int64_t number = 0;
    std::string_view text;
    bool commented = false;  // the line had a comment, now cut
};

struct ParseError {
    std::int64_t line = 0;
    int column = 0;
    Words what;

    Words words() const;  // "line 3, column 7: what"
    std::string describe() const { return words().english(); }
};

struct Parsed {
    Puzzle puzzle;
    Format format = Format::Line;
};

// The lines of a text (CR LF, lone CR or lone LF end a line; a byte-order mark before the
// first line is dropped), each cut at its `#` comment.
std::vector<TextLine> splitLines(std::string_view text);

// The lines of a text read from a source as they come, each cut at its `#` comment, as
// splitLines gives them.
class TextLineReader {
public:
    explicit TextLineReader(ByteSource& source) : source_(source) {}

    // The next line, valid until the next call. False at the end of the text, on a read
    // error (the source's error()), and at a line longer than kPuzzleTextLimit, which is
    // not read to its end: tooLong() is then true and number() is that line's.
    bool next(TextLine& line);
    bool tooLong() const { return tooLong_; }
    std::int64_t number() const { return number_; }

private:
    bool fill();

    ByteSource& source_;
    std::string buffer_;
    LineReader piece_{{}};  // the lines of the last read
    std::string spanning_;  // a line that runs across reads
    std::int64_t number_ = 0;
    bool ended_ = false;
    bool skipLf_ = false;  // the last read ended in CR: an LF first in the next one is its pair
    bool tooLong_ = false;
};

// The puzzles of a collection, read from a source one at a time in the memory of one
// puzzle: blank lines separate puzzles, and a run of lines each of which is a whole
// puzzle on its own (line or candidate-string format) holds one puzzle per line. Lines
// that are blank once their comment is cut belong to no puzzle.
class CollectionReader {
public:
    // With `plainFirstLine`, a first line that is an 81-cell puzzle string (blanks
    // aside) is a puzzle of its own whatever follows, as on the command line.
    explicit CollectionReader(ByteSource& source, bool plainFirstLine = false);

    // The lines of the next puzzle, valid until the next call; null at the end of the
    // text, or where reading stopped: at a read error (the source's error()), or at a
    // puzzle whose text runs past kPuzzleTextLimit, which tooLong() then names.
    const std::vector<TextLine>* next();
    const std::optional<ParseError>& tooLong() const { return tooLong_; }
    // Reads the lines that next() gave last as parsePuzzle reads them, without parsing
    // again what telling the puzzles apart has parsed already.
    bool parse(std::optional<Format> format, Parsed& out, ParseError& error) const;

private:
    struct HeldLine {
        std::int64_t number;
        std::size_t offset, size;
        bool commented;
    };
    void hold(const TextLine& line);
    TextLine heldLine(std::size_t i) const;
    const std::vector<TextLine>* giveHeldOneByOne();
    const std::vector<TextLine>* flush();
    ParseError runsPast(std::int64_t line) const;

    ByteSource& source_;
    TextLineReader lines_;
    bool plainFirstLine_;
    // The puzzle being gathered: its lines' texts end to end.
    std::string held_;
    std::vector<HeldLine> heldLines_;
    std::size_t nextHeld_ = 0;       // with oneByOne_: the next held line to give
    bool oneByOne_ = false;          // the held lines are puzzles of a line each
    bool given_ = false;             // the held lines have been given out
    bool run_ = false;               // in a run of puzzle lines that outgrew the limit
    std::optional<ParseError> tooLong_, stopAfterHeld_;
    std::vector<TextLine> out_;
    std::optional<Parsed> parsed_;   // the lines given, read as one puzzle on the way

};

// Reads one puzzle from its lines, in `format` or, when none is given, in the format
// that its text shows. Returns false and fills `error` when the text is not a puzzle.
bool parsePuzzle(const std::vector<TextLine>& lines, std::optional<Format> format, Parsed& out, ParseError& error);

// The first puzzle of a text. Without a format, a first line that is 81 cells once every
// blank is dropped (the command line's original puzzle string) is taken as it stands.
// Reads no further than that puzzle. When the source fails, the result is false and
// the source's error() says why.
bool parseFirstPuzzle(ByteSource& source, std::optional<Format> format, Parsed& out, ParseError& error);
bool parseFirstPuzzle(std::string_view text, std::optional<Format> format, Parsed& out, ParseError& error);

// The original puzzle string: 81 cells in reading order, digits for givens and any of
// ". 0 - * _" for an empty cell, whitespace anywhere ignored.
bool parsePuzzleString(std::string_view text, Puzzle& out);

}  // namespace gw
