// SPDX-License-Identifier: GPL-3.0-or-later
// Boards for the ladder's tests, written as text: a puzzle in any format the program
// reads (81 cells for givens, 729 for candidates as the marks formats give them), and
// the check that a step is sound by the counter.
#pragma once

#include "formats/puzzletext.h"
#include "ladder/ladder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace gw::ladder_test {

using namespace gw::ladder;

// The ladder's board for a puzzle text; fails the test when the text is no puzzle.
inline Grid gridOf(std::string_view text) {
    Parsed parsed;
    ParseError error;
    const bool ok = parseFirstPuzzle(text, std::nullopt, parsed, error);
    EXPECT_TRUE(ok) << "not a puzzle: " << text;
    return gridOfPuzzle(parsed.puzzle);
}

// Candidates by name, "r1c3-4" or "r2c9=2", as the command line prints them.
inline std::vector<std::string> removalNames(const Step& step) {
    std::vector<std::string> out;
    for (const int c : step.remove) out.push_back(removalName(c));
    return out;
}
inline std::vector<std::string> placementNames(const Step& step) {
    std::vector<std::string> out;
    for (const int c : step.place) out.push_back(placementName(c));
    return out;
}

// No removal or placement of the step contradicts a solution of the board.
inline void expectSound(const Grid& grid, const Step& step) {
    const Survey s = survey(grid);
    ASSERT_TRUE(s.state == Result::Solved || s.state == Result::Several) << "the board has no solution";
    for (const int c : step.remove)
        EXPECT_FALSE(s.possible[cellOf(c)] & bitOf(digitOf(c))) << removalName(c) << " belongs to a solution";
    if (s.state == Result::Solved) {
        for (const int c : step.place)
            EXPECT_TRUE(s.possible[cellOf(c)] & bitOf(digitOf(c))) << placementName(c) << " is not the solution's";
    }
}

// Runs one finder on a board; the step, or nothing.
inline std::optional<Step> find(Finder finder, const Grid& grid, bool unique = true) {
    Context context;
    context.unique = unique;
    Step step;
    if (!finder(grid, context, step)) return std::nullopt;
    return step;
}

}  // namespace gw::ladder_test
