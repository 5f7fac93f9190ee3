// SPDX-License-Identifier: GPL-3.0-or-later
// The grade of a puzzle: how much of Think it takes to solve it, found by running Think
// itself, so that the grade and the program's own deductions can never disagree.
#pragma once

#include "board/board.h"
#include "formats/puzzle.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace gw {

// In order of what it takes; the first that holds is the puzzle's grade.
enum class Grade : std::uint8_t {
    None,     // no solution
    Several,  // more than one solution
    Singles,  // hidden and naked singles alone solve every cell
    Subsets,  // Think without trials solves every cell
    Trials,   // Think with its one level of trial solves every cell
    Beyond,   // Think stops with cells open
};

// "none", "several", "singles", "subsets", "trials", "beyond".
std::string_view gradeName(Grade grade);
std::optional<Grade> gradeNamed(std::string_view name);

struct Rating {
    Grade grade = Grade::None;
    // What Think did until every cell was solved (for Beyond, until it stopped); nothing
    // inside a trial counts, the trials themselves (digits tried) do. All 0 for None and
    // Several, where Think does not run.
    int hiddenSingles = 0;
    int nakedSingles = 0;
    int subsets = 0;  // naked subsets that removed marks
    int trials = 0;
    int givens = 0;   // placed digits of the puzzle

    bool operator==(const Rating&) const = default;
};

// The starting board with `puzzle` built on it as import builds it: its digits placed in
// reading order, then, when it carries marks, each open cell held to them.
Board puzzleBoard(const Puzzle& puzzle);

// The grade of `puzzle` on its starting board, and what it took. Think runs on a board
// of its own, quietly: nothing is shown and no file is written.
Rating ratePuzzle(const Puzzle& puzzle);

}  // namespace gw
