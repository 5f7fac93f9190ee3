// SPDX-License-Identifier: GPL-3.0-or-later
// The ladder of human deductions: from a board, the easiest step that makes progress,
// again and again, until the board is solved or no sound step is left. Singles come in
// the order of Think's own sweep, then the rung of lowest score; the last rung, the
// forcing net, makes the ladder complete on every board with one solution.
#pragma once

#include "formats/puzzle.h"
#include "ladder/rungs.h"
#include "ladder/step.h"

#include <atomic>
#include <optional>
#include <string_view>
#include <vector>

namespace gw::ladder {

// How a path ends: every cell placed; the starting board breaks a rule on its face (a
// digit twice in a unit, a cell without candidates); no solution; several solutions and
// no sound step left; the input was no puzzle (told by the caller, never by solvePath).
enum class Result : std::uint8_t { Solved, Inconsistent, Several, None, Malformed };
std::string_view resultName(Result result);

// Levels by a puzzle's score, its hardest step's: easy up to 2.3, medium up to 3.4, hard
// up to 5.6, expert up to 8.0, extreme above.
enum class Level : std::uint8_t { Easy, Medium, Hard, Expert, Extreme };
Level levelOfScore(double score);
std::string_view levelName(Level level);
std::optional<Level> levelNamed(std::string_view name);

// The ladder's board for a puzzle: its digits placed in reading order as import places
// them, then, when it carries marks, each open cell held to them.
Grid gridOfPuzzle(const Puzzle& puzzle);

// What the counter says of a board before the ladder starts.
struct Survey {
    Result state = Result::Solved;  // Inconsistent, None, Several, or Solved for one solution
    std::array<std::uint16_t, kCellCount> possible{};  // the candidates that some solution takes
};
Survey survey(const Grid& grid);

// The next step from `grid`: the first single of Think's sweep, else the first step of
// the lowest rung that finds one. Nothing when no rung makes progress (or on cancel).
std::optional<Step> nextStep(const Grid& grid, const Context& context);

// Applies a step: its placements as the double-click makes them, its removals.
void applyStep(Grid& grid, const Step& step);

struct Path {
    Result result = Result::None;
    std::vector<Step> steps;
    std::string_view hardest;  // the technique of the highest-scoring step, empty without steps
    double score = 0;          // that step's score
    Level level() const { return levelOfScore(score); }
};

// The whole path from a board. Returns nothing when cancelled.
std::optional<Path> solvePath(const Grid& grid, const std::atomic<bool>* cancel = nullptr);

// The step as the command line prints it: "r2c9=2" for a placement, "r1c3-4" for a removal.
std::string placementName(int cand);
std::string removalName(int cand);

}  // namespace gw::ladder
