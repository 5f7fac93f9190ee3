// SPDX-License-Identifier: GPL-3.0-or-later
// The board's state: text and visibility of the 729 candidate marks and 81 big digits,
// the marks' text colours, and the elements' positions. Nothing else holds the board.
#pragma once

#include "board/geometry.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

// Colours in the toolkit's encoding: 0x00BBGGRR, or 0x800000nn for system colour nn.
using Colour = std::uint32_t;
inline constexpr Colour kWindowTextColour = 0x80000008;
inline constexpr Colour kButtonFaceColour = 0x8000000F;
inline constexpr Colour kGreyTextColour = 0x80000011;
inline constexpr Colour kButtonTextColour = 0x80000012;
inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kNavy = 0x00800000;

// Marks are kept per cell as bit sets (bit d−1 for mark d), which is what the solver
// tests; a mark is "present" when its text is not empty. The system itself only ever
// writes the empty text or a mark's own digit, but a file can give a mark any text,
// so those rare other texts live beside the bit sets.
struct BoardState {
    std::array<std::uint16_t, kCells> present{};  // text is not empty
    std::array<std::uint16_t, kCells> ownDigit{}; // text is exactly the mark's own digit
    std::map<Index, std::string> otherText;       // texts that are neither empty nor own digit
    std::array<char, kCells> bigChar{};           // big digit text, when bigHasText
    std::array<bool, kCells> bigHasText{};
    std::array<bool, kCells> bigVisible{};

    bool operator==(const BoardState&) const = default;
};

class Board {
public:
    // The window as designed: every mark holds its digit, every big digit is empty and
    // shown, nothing nudged yet. Start-up (Game) turns it into the starting board.
    Board();

    std::string_view markText(int m) const;
    void setMarkText(int m, std::string_view text);
    void clearMark(int m);  // the same as setMarkText(m, {})
    void giveMarkItsDigit(int m);  // the same as setMarkText(m, digitText(m % 9 + 1))
    bool markPresent(int m) const { return (s_.present[m / 9] >> (m % 9)) & 1; }
    // A cell's marks are shown exactly when its big digit is hidden; the board keeps that
    // as one fact rather than two.
    bool markVisible(int m) const { return !s_.bigVisible[m / 9]; }
    std::uint16_t presentMarks(int k) const { return s_.present[k]; }
    std::uint16_t ownDigitMarks(int k) const { return s_.ownDigit[k]; }

    std::string_view bigText(int k) const;
    void setBigText(int k, std::string_view text);  // keeps at most the first byte
    bool bigVisible(int k) const { return s_.bigVisible[k]; }
    void setBigVisible(int k, bool visible) {
        s_.bigVisible[k] = visible;
        touch(k);
    }
    // What the solver asks of cell k at every step, in one word kept up to date with the
    // cell: bits 0..8 the marks holding their own digit while the cell is unsolved (none
    // once it is solved), bits 9..17 (kPresentShift) the present marks, bits 18..26
    // (kShownShift) the digit the cell shows, as a digit bit, when it is solved and its
    // text is "1".."9", and bit 27 (kSolvedShift) whether it is solved.
    static constexpr int kPresentShift = 9, kShownShift = 18, kSolvedShift = 27;
    std::uint32_t cellWord(int k) const { return cellWord_[k]; }
    bool solved(int k) const { return s_.bigVisible[k]; }
    // The big digit's text as a digit bit (bit d−1 for "d"), 0 when it is not "1".."9".
    std::uint16_t bigDigitBit(int k) const {
        const char c = s_.bigChar[k];
        return s_.bigHasText[k] && c >= '1' && c <= '9' ? std::uint16_t(1u << (c - '1')) : std::uint16_t(0);
    }

    // Empties every mark of the given cells whose text is exactly the one-character text
    // of `digit`, except mark `spare`. This is the peer step of a placement.
    void clearTextEverywhere(const Index* cells, int count, int digit, int spare);
    // The placement by the rules, which the double-click gesture and the solver share:
    // mark m gets its digit, its cell shows that digit large (hiding the cell's marks),
    // and every other mark of the cell's row, column and quadrant whose text is that
    // digit is emptied.
    void placeDigit(int m);

    Colour markColour(int m) const { return markColour_[m]; }
    void setMarkColour(int m, Colour c) { markColour_[m] = c; }
    Rect markRect(int m) const { return markRect_[m]; }
    Rect bigRect(int k) const { return bigRect_[k]; }
    void lowerMark(int m, int twips) { markRect_[m].top += twips; }
    void lowerBig(int k, int twips) { bigRect_[k].top += twips; }

    const BoardState& state() const { return s_; }
    void restore(const BoardState& s);

    // A stamp per unit (rows 0..8, columns 9..17, quadrants 18..26) that takes a new value
    // whenever the cell word of one of its cells changes, and only then. A unit whose
    // stamp is unchanged looks the same to the solver, which need not look at it again.
    std::uint64_t unitStamp(int unit) const { return unitStamp_[unit]; }
    // Likewise for the whole board: it changes whenever anything in the snapshot changes.
    std::uint64_t boardStamp() const { return clock_; }

    // Whether every row, column and quadrant is consistent: no two solved cells of a unit
    // show the same digit, every solved cell shows a digit 1..9, every unsolved cell keeps
    // a mark. Kept up to date with the cells, so asking costs nothing.
    bool consistent() const { return badCells_ == 0 && repeats_ == 0; }
    // How many cells are solved, 0 to 81.
    int solvedCount() const;
    // The first unsolved cell with exactly one mark at or after reading-order position
    // `from` (9 × row + column), as such a position; -1 when there is none.
    int nextLoneCell(int from) const;

private:
    // Records that cell k changed: new stamps for its units, its shown digit recomputed.
    void touch(int k);
    void dropFromWord(int k, std::uint32_t bit);
    void rewriteWord(int k, std::uint32_t old, std::uint32_t now);

    BoardState s_;
    std::array<std::uint32_t, kCells> cellWord_{};
    std::array<std::uint64_t, 27> unitStamp_{};
    std::uint64_t clock_ = 0;
    int badCells_ = 0;  // solved cells without a digit 1..9 and unsolved cells without marks
    std::array<std::array<std::uint8_t, 9>, 27> shownCount_{};  // solved cells per unit and digit
    int repeats_ = 0;   // (unit, digit) pairs that two or more solved cells show
    std::array<std::uint64_t, 2> lone_{};  // unsolved cells with one mark, by reading-order bit
    std::array<Colour, kMarks> markColour_{};
    std::array<Rect, kMarks> markRect_{};
    std::array<Rect, kCells> bigRect_{};
};

// The three unit tables: rows(r, c), columns(c, r) and quadrants(q, p) each list nine
// units of nine cells in position order.
using Unit = std::array<Cell, 9>;
using UnitTable = std::array<Unit, 9>;

enum class UnitKind : std::uint8_t { Row, Column, Quadrant };

struct UnitTables {
    UnitTable rows{}, columns{}, quadrants{};

    constexpr const UnitTable& of(UnitKind kind) const {
        return kind == UnitKind::Row ? rows : kind == UnitKind::Column ? columns : quadrants;
    }
};

// The one set of unit tables, built at compile time.
const UnitTables& unitTables();

// A unit named by its kind and its number within the kind (0..8).
struct UnitName {
    UnitKind kind = UnitKind::Row;
    int index = 0;
    const Unit& cells() const { return unitTables().of(kind)[index]; }
    friend bool operator==(UnitName, UnitName) = default;
};

// The order in which the consistency check visits the 27 units, and in which a fault is
// looked for: row 1, column 1, box 1, row 2, and so on.
inline constexpr std::array<UnitName, 27> kCheckOrder = [] {
    std::array<UnitName, 27> order{};
    for (int i = 0; i < 9; ++i)
        for (int kind = 0; kind < 3; ++kind) order[3 * i + kind] = {UnitKind(kind), i};
    return order;
}();

// What makes a unit inconsistent, the first thing found reading its cells in position
// order: a solved cell that shows no digit 1..9, a digit shown by a second solved cell,
// or an unsolved cell without a mark.
struct UnitFault {
    enum class Kind : std::uint8_t { NotADigit, Twice, NoCandidate };
    Kind kind = Kind::NoCandidate;
    UnitName unit;
    Index cell = 0;    // the cell at fault; of Twice, the second cell showing the digit
    Index first = -1;  // of Twice, the first cell showing it
    int digit = 0;     // of Twice
    std::string shown;  // of NotADigit: what the cell shows
};

// The unit's fault, or nothing when the unit is consistent. A board is consistent
// (Board::consistent) exactly when none of its units has a fault.
std::optional<UnitFault> unitFault(const Board& board, UnitName unit);
// The first fault met in kCheckOrder, or nothing on a consistent board.
std::optional<UnitFault> firstFault(const Board& board);

// The 20 cells that share a row, column or quadrant with cell k, and k itself, in
// ascending order.
const std::array<Index, 21>& peersAndSelf(int k);

// Text of a one-digit mark or big digit ("1".."9").
std::string_view digitText(int digit);

// "r3c5" for board cell k, as people who trade puzzles name cells.
std::string cellName(int k);

}  // namespace gw
