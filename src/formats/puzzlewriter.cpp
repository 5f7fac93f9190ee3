// SPDX-License-Identifier: GPL-3.0-or-later
// The format writers. Each writes what its reader reads back.
#include "formats/puzzlewriter.h"

#include <algorithm>

namespace gw {
namespace {

// 81 characters in reading order, each the one that `cell` gives for its reading index.
template <typename CellChar>
std::string line(CellChar cell) {
    std::string out;
    // The one spare byte is for the line end that lineText appends to the returned string.
    out.reserve(kCells + 1);
    for (int i = 0; i < kCells; ++i) out += cell(i);
    return out;
}

std::string lineText(const Puzzle& p) {
    return line([&](int i) { return p.digit[i] ? char('0' + p.digit[i]) : '.'; }) + "\n";
}

std::string gridText(const Puzzle& p) {
    std::string out;
    for (int r = 0; r < 9; ++r) {
        // The rule goes in ahead of rows 3 and 6 alone, so none stands at the top or bottom: nine
        // rows and two rules, each 11 characters wide.
        if (r == 3 || r == 6) out += "---+---+---\n";
        for (int c = 0; c < 9; ++c) {
            if (c == 3 || c == 6) out += '|';
            const int d = p.digit[std::size_t(9 * r + c)];
            out += d ? char('0' + d) : '.';
        }
        out += '\n';
    }
    return out;
}

// The group of one cell: its placed digit, its candidates, or "0" when it has none.
std::string group(const Puzzle& p, int i) {
    if (p.digit[i]) return std::string(1, char('0' + p.digit[i]));
    std::string digits;
    // Bit d - 1 stands for digit d, and the digits come out ascending: marks of 257 (bits 0 and 8)
    // give "19".
    for (int d = 1; d <= 9; ++d)
        if ((p.marks[i] >> (d - 1)) & 1) digits += char('0' + d);
    return digits.empty() ? "0" : digits;
}

// Columns as wide as their widest group, two blanks between cells, bars between boxes:
//   +----------------+-----------+-------+
//   | 4  1679  12679 | 139  2369 ...
std::string marksText(const Puzzle& p) {
    std::array<std::size_t, 9> width{};
    for (int i = 0; i < kCells; ++i) width[i % 9] = std::max(width[i % 9], group(p, i).size());
    std::string rule = "+";
    for (int b = 0; b < 3; ++b) {
        // The 4 is for the two gaps of two blanks between three cells; the 2 added below is the
        // blank inside each bar. Widths 1, 4 and 5 give 14, and so 16 dashes.
        const std::size_t inner = width[3 * b] + width[3 * b + 1] + width[3 * b + 2] + 4;
        rule += std::string(inner + 2, '-') + "+";
    }
    rule += '\n';
    std::string out = rule;
    for (int r = 0; r < 9; ++r) {
        if (r == 3 || r == 6) out += rule;
        std::string line = "|";
        for (int c = 0; c < 9; ++c) {
            std::string g = group(p, 9 * r + c);
            // This pads on the right and cannot cut a group short, since width[c] is the largest
            // group size in the column.
            g.resize(width[c], ' ');
            line += (c % 3 == 0 ? " " : "  ") + g;
            if (c % 3 == 2) line += " |";
        }
        out += line + '\n';
    }
    return out + rule;
}

std::string sukakuText(const Puzzle& p) {
    std::string out;
    for (int i = 0; i < kCells; ++i) {
        // A placed digit is written as the cell's sole candidate, whatever its marks hold: 5
        // becomes 1u << 4, hence "....5....".
        const unsigned marks = p.digit[i] ? 1u << (p.digit[i] - 1) : p.marks[i];
        for (int d = 1; d <= 9; ++d) out += (marks >> (d - 1)) & 1 ? char('0' + d) : '.';
    }
    return out + "\n";
}

}  // namespace

std::string shownLine(const Board& board) {
    return line([&](int i) {
        const int k = cellOfReading(i);
        const std::string_view text = board.bigText(k);
        // Emptiness is tested before front(), which is undefined on an empty view. Of a longer
        // text only the first character is shown, so the line keeps one character a cell.
        return board.bigVisible(k) && !text.empty() ? text.front() : '.';
    });
}

std::string writePuzzle(const Puzzle& puzzle, Format format) {
    switch (format) {
    case Format::Line: return lineText(puzzle);
    case Format::Grid: return gridText(puzzle);
    case Format::Marks: return marksText(puzzle);
    case Format::Sukaku: return sukakuText(puzzle);
    }
    return lineText(puzzle);
}

int firstCellReadBackDifferently(const Puzzle& puzzle, Format format) {
    if (format == Format::Line || format == Format::Grid) return -1;
    const std::string text = writePuzzle(puzzle, format);
    Parsed back;
    ParseError error;
    // A text that does not parse at all counts as differing from the first cell on.
    if (!parsePuzzle(splitLines(text), format, back, error)) return 0;
    // Marks are compared only where the original cell is open; under a placed digit they are never
    // written, so a difference there is no loss.
    for (int i = 0; i < kCells; ++i)
        if (back.puzzle.digit[i] != puzzle.digit[i] || (!puzzle.digit[i] && back.puzzle.marks[i] != puzzle.marks[i]))
            return i;
    return -1;
}

}  // namespace gw
