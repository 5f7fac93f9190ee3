// Reading puzzles from the text formats people trade them in: the 81-character line,
// the nine-line grid, the pencil-mark grid and the 729-character candidate string, and
// collections of them. Every complaint names the line and column where it arose.
#pragma once

#include "formats/puzzle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

enum class Format { Line, Grid, Marks, Sukaku };

std::optional<Format> formatNamed(std::string_view name);
std::string_view formatName(Format format);

// One line of a text, without its line end and without a `#` comment; `number` counts
// from 1 and columns count bytes from 1 of the line as written.
struct TextLine {
    int number = 0;
    std::string_view text;
    bool commented = false;  // the line had a comment, now cut
};

struct ParseError {
    int line = 0;
    int column = 0;
    std::string what;

    std::string describe() const;  // "line 3, column 7: what"
};

struct Parsed {
    Puzzle puzzle;
    Format format = Format::Line;
};

// The lines of a text (CR LF, lone CR or lone LF end a line; a byte-order mark before the
// first line is dropped), each cut at its `#` comment.
std::vector<TextLine> splitLines(std::string_view text);

// The puzzles of a collection, each as its lines: blank lines separate puzzles, and a
// run of lines each of which is a whole puzzle on its own (line or candidate-string
// format) holds one puzzle per line. Lines that are blank once their comment is cut
// belong to no puzzle.
std::vector<std::vector<TextLine>> splitCollection(std::string_view text);

// Reads one puzzle from its lines, in `format` or, when none is given, in the format
// that its text shows. Returns false and fills `error` when the text is not a puzzle.
bool parsePuzzle(const std::vector<TextLine>& lines, std::optional<Format> format, Parsed& out, ParseError& error);

// The first puzzle of a text. Without a format, a first line that is 81 cells once every
// blank is dropped (the command line's original puzzle string) is taken as it stands.
bool parseFirstPuzzle(std::string_view text, std::optional<Format> format, Parsed& out, ParseError& error);

// The original puzzle string: 81 cells in reading order, digits for givens and any of
// ". 0 - * _" for an empty cell, whitespace anywhere ignored.
bool parsePuzzleString(std::string_view text, Puzzle& out);

}  // namespace gw
