// SPDX-License-Identifier: GPL-3.0-or-later
// Check: whether the digits placed and the marks left on a board still lead to a
// solution, and where the mistake lies when they do not. It reads the board only.
#pragma once

#include "board/board.h"
#include "board/words.h"

#include <string>
#include <vector>

namespace gw {

// Solutions counted up to two.
enum class Solutions : std::uint8_t { None, One, Several };

struct CheckProblem {
    enum class Kind : std::uint8_t {
        Lost,     // an unsolved cell whose mark of its solution digit is empty
        Clash,    // two placed digits alike in one row, column or quadrant
        Suspect,  // a placed digit without which the other placed digits have a solution
        Odd,      // a solved cell whose text is not one digit
    };
    Kind kind;
    Index cell;        // the problem's first cell in reading order
    Index other = -1;  // the second cell of a clash
    int digit = 0;     // the solution digit of a lost mark; the placed digit of a clash or suspect
    friend bool operator==(const CheckProblem&, const CheckProblem&) = default;
};

struct CheckReport {
    Solutions placed = Solutions::None;     // of the placed digits alone, marks ignored
    Solutions withMarks = Solutions::None;  // of the placed digits, each open cell kept to its marks
    std::vector<CheckProblem> problems;     // in reading order of their first cell
    bool ok() const { return withMarks != Solutions::None; }
};

// Checks the board as it shows itself: a solved cell holds its digit, an unsolved cell
// any digit whose mark is present (any text but the empty one). A solved cell whose
// text is not a digit holds no digit: it is open to all nine, and a problem of its own.
// Lost marks are sought when the placed digits have exactly one solution; clashes, and
// then suspects, when they have none.
CheckReport checkPosition(const Board& board);

// The report in lines: "solutions: none|one|several", "with marks: none|one|several",
// one line per problem ("lost r3c5 7", "clash r1c1 r1c4 2", "suspect r2c2 4",
// "odd r4c4"), then "ok" or "mistake".
std::vector<Words> checkWords(const CheckReport& report);
// The same lines in English, each ended by a newline.
std::string describeCheck(const CheckReport& report);

}  // namespace gw
