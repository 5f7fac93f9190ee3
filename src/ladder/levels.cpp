// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles of a level: made as for a grade, walked by the ladder, and given up as soon as
// a step goes past the level, so that an easy puzzle is not paid for with a hard path.
#include "ladder/levels.h"

#include "grade/generate.h"

namespace gw::ladder {

std::optional<LevelRating> rateUpTo(const Grid& start, Level atMost, const std::atomic<bool>* cancel) {
    const Survey found = survey(start);
    if (found.state != Result::Solved) return std::nullopt;
    Context context;
    context.possible = &found.possible;
    context.cancel = cancel;
    LevelRating rating;
    Grid grid = start;
    while (grid.openCount() > 0) {
        const std::optional<Step> step = nextStep(grid, context);
        if (!step) return std::nullopt;
        if (levelOfScore(step->score) > atMost) return std::nullopt;
        if (step->score > rating.score) {
            rating.score = step->score;
            rating.hardest = step->technique;
        }
        ++rating.steps;
        applyStep(grid, *step);
    }
    return rating;
}

std::optional<LevelPuzzle> generateLevel(const LevelRequest& request, std::uint64_t seed, std::uint64_t index,
                                         const std::atomic<bool>* cancel) {
    PuzzleRandom random = puzzleStream(seed, index);
    MinimalMaker maker(request.symmetric);
    LevelPuzzle out;
    const auto cancelled = [&] { return cancel && cancel->load(std::memory_order_relaxed); };
    while (!cancelled()) {
        ++out.attempts;
        out.puzzle = maker.next(random);
        const std::optional<LevelRating> rating = rateUpTo(gridOfPuzzle(out.puzzle), request.level, cancel);
        if (!rating || levelOfScore(rating->score) != request.level) continue;
        out.score = rating->score;
        out.hardest = rating->hardest;
        out.steps = rating->steps;
        return out;
    }
    return std::nullopt;
}

}  // namespace gw::ladder
