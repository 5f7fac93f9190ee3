// SPDX-License-Identifier: GPL-3.0-or-later
// New puzzles of a chosen level by the ladder: random minimal puzzles, as generate makes
// them for a grade, kept when the ladder's path gives the level asked for.
#pragma once

#include "formats/puzzle.h"
#include "ladder/ladder.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

namespace gw::ladder {

struct LevelRequest {
    Level level = Level::Easy;
    bool symmetric = false;  // givens symmetric under a half turn, as for a grade
};

struct LevelPuzzle {
    Puzzle puzzle;  // the givens only
    double score = 0;
    std::string_view hardest;
    int steps = 0;
    int attempts = 0;  // puzzles made until one had the level
};

// Puzzle number `index` of the run with `seed`, a function of these and the request
// alone: one solution, minimal, of the level asked for. Nothing once `cancel` is set.
std::optional<LevelPuzzle> generateLevel(const LevelRequest& request, std::uint64_t seed, std::uint64_t index,
                                         const std::atomic<bool>* cancel = nullptr);

// The ladder's verdict on a puzzle with one solution, walked no further than the level
// needs: the path's score and hardest step, or nothing when it goes beyond `atMost`.
struct LevelRating {
    double score = 0;
    std::string_view hardest;
    int steps = 0;
};
std::optional<LevelRating> rateUpTo(const Grid& grid, Level atMost, const std::atomic<bool>* cancel = nullptr);

}  // namespace gw::ladder
