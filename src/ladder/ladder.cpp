// SPDX-License-Identifier: GPL-3.0-or-later
// The ladder's driver: the board counted first, then step after step, singles in Think's
// order and every other rung by score.
#include "ladder/ladder.h"

#include "board/geometry.h"
#include "solver/exactsolver.h"

#include <array>
#include <cmath>
#include <string>

namespace gw::ladder {
namespace {

constexpr std::array<std::string_view, 5> kResultNames = {"solved", "inconsistent", "several", "none", "malformed"};
constexpr std::array<std::string_view, 5> kLevelNames = {"easy", "medium", "hard", "expert", "extreme"};

// The grid as the counter takes it, by the window's cell numbers.
CellDigits allowedOf(const Grid& grid) {
    CellDigits allowed{};
    for (int i = 0; i < kCellCount; ++i) allowed[std::size_t(cellAt(i / 9, i % 9))] = grid.cand[i];
    return allowed;
}

// A digit placed twice in a unit, or an open cell without a candidate: what Think's
// consistency check calls inconsistent.
bool inconsistent(const Grid& grid) {
    for (int k = 0; k < kCellCount; ++k)
        if (!grid.placed(k) && grid.cand[k] == 0) return true;
    for (const auto& unit : unitCells()) {
        std::uint16_t seen = 0;
        for (const std::uint8_t k : unit) {
            if (!grid.placed(k)) continue;
            if (seen & bitOf(grid.value[k])) return true;
            seen |= bitOf(grid.value[k]);
        }
    }
    return false;
}

void addSolution(std::array<std::uint16_t, kCellCount>& possible, const SolvedGrid& solution) {
    for (int i = 0; i < kCellCount; ++i) possible[i] |= bitOf(solution[std::size_t(cellAt(i / 9, i % 9))]);
}

}  // namespace

std::string_view resultName(Result result) { return kResultNames[std::size_t(result)]; }

Level levelOfScore(double score) {
    // Scores are tenths; compare them as such so that 2.3 is easy whatever its rounding.
    const long tenths = std::lround(score * 10);
    if (tenths <= 23) return Level::Easy;
    if (tenths <= 34) return Level::Medium;
    if (tenths <= 56) return Level::Hard;
    if (tenths <= 80) return Level::Expert;
    return Level::Extreme;
}

std::string_view levelName(Level level) { return kLevelNames[std::size_t(level)]; }

std::optional<Level> levelNamed(std::string_view name) {
    for (std::size_t i = 0; i < kLevelNames.size(); ++i)
        if (kLevelNames[i] == name) return Level(i);
    return std::nullopt;
}

Grid gridOfPuzzle(const Puzzle& puzzle) {
    Grid grid;
    grid.cand.fill(kAllDigits);
    // A second given of a digit that a peer already holds is placed all the same: the
    // board then says so, as the window's would.
    for (int i = 0; i < kCellCount; ++i)
        if (puzzle.digit[i] >= 1 && puzzle.digit[i] <= 9) grid.place(i, puzzle.digit[i]);
    if (puzzle.hasMarks)
        for (int i = 0; i < kCellCount; ++i)
            if (!grid.placed(i)) grid.cand[i] = puzzle.marks[i] & kAllDigits;
    return grid;
}

Survey survey(const Grid& grid) {
    Survey s;
    if (inconsistent(grid)) {
        s.state = Result::Inconsistent;
        return s;
    }
    CellDigits allowed = allowedOf(grid);
    SolvedGrid first{};
    const int count = countSolutions(allowed, 2, &first);
    if (count == 0) {
        s.state = Result::None;
        return s;
    }
    addSolution(s.possible, first);
    if (count == 1) {
        s.state = Result::Solved;
        return s;
    }
    s.state = Result::Several;
    // Every candidate that some solution takes: each one not yet seen in a solution is
    // tried alone, and a solution found with it brings its other digits in too.
    for (int i = 0; i < kCellCount; ++i) {
        if (grid.placed(i)) continue;
        for (std::uint16_t rest = grid.cand[i] & ~s.possible[i]; rest; rest &= rest - 1) {
            const std::uint16_t bit = rest & -rest;
            if (s.possible[i] & bit) continue;
            CellDigits with = allowed;
            with[std::size_t(cellAt(i / 9, i % 9))] = bit;
            SolvedGrid solution{};
            if (countSolutions(with, 1, &solution) > 0) addSolution(s.possible, solution);
        }
    }
    return s;
}

std::optional<Step> nextStep(const Grid& grid, const Context& context) {
    Step step;
    if (findSingle(grid, context, step)) return step;
    for (const Rung& rung : rungs()) {
        if (rung.find == findHiddenSingle || rung.find == findNakedSingle) continue;
        if (rung.uniqueness && !context.unique) continue;
        if (context.cancelled()) return std::nullopt;
        step = Step{};
        if (rung.find(grid, context, step) && step.progress()) {
            step.technique = rung.id;
            if (step.score < rung.score) step.score = rung.score;
            return step;
        }
    }
    return std::nullopt;
}

void applyStep(Grid& grid, const Step& step) {
    for (const int c : step.place) grid.place(cellOf(c), digitOf(c));
    for (const int c : step.remove) grid.remove(c);
}

std::optional<Path> solvePath(const Grid& start, const std::atomic<bool>* cancel) {
    Path path;
    const Survey found = survey(start);
    if (found.state != Result::Solved && found.state != Result::Several) {
        path.result = found.state;
        return path;
    }
    Context context;
    context.unique = found.state == Result::Solved;
    context.possible = &found.possible;
    context.cancel = cancel;
    Grid grid = start;
    while (grid.openCount() > 0) {
        std::optional<Step> step = nextStep(grid, context);
        if (!step) {
            if (context.cancelled()) return std::nullopt;
            path.result = Result::Several;
            return path;
        }
        applyStep(grid, *step);
        if (step->score > path.score) {
            path.score = step->score;
            path.hardest = step->technique;
        }
        path.steps.push_back(std::move(*step));
    }
    path.result = Result::Solved;
    return path;
}

std::string placementName(int cand) { return candidateName(cand, '='); }
std::string removalName(int cand) { return candidateName(cand, '-'); }

}  // namespace gw::ladder
