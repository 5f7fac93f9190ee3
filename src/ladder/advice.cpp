// SPDX-License-Identifier: GPL-3.0-or-later
// The ladder's step on the window's board, for Hint and Apply Hint.
#include "ladder/advice.h"

#include "formats/puzzle.h"
#include "ladder/ladder.h"

#include <string>

namespace gw::ladder {

Index boardCell(int cell) { return cellAt(rowOf(cell), columnOf(cell)); }
// A candidate packs a cell and a digit, so its cell goes through boardCell first and the digit is
// then joined to the converted cell.
Index boardMark(int cand) { return markOf(boardCell(cellOf(cand)), digitOf(cand)); }

std::optional<Advice> advise(const Board& board, const std::atomic<bool>* cancel) {
    Advice advice;
    Hint& hint = advice.hint;
    // An inconsistent board is told as Think's check tells it, in Hint's own words; that
    // answer is found before any Think run.
    if (firstFault(board)) {
        advice.hint = findHint(board);
        return advice;
    }
    // From here to the search everything uses the ladder's numbering; results are converted back
    // only when the hint is filled.
    const Grid grid = gridOfPuzzle(puzzleOfBoard(board));
    const Survey found = survey(grid);
    if (found.state == Result::None || found.state == Result::Inconsistent) {
        hint.kind = Hint::Kind::NoSolution;
        hint.lines = {{GW_WORDS("Hint", "no solution: the placed digits and the marks leave no way to finish the board"), {}}};
        return advice;
    }
    Context context;
    context.unique = found.state == Result::Solved;
    // Context keeps a pointer into `found`, so `found` must outlive the nextStep call.
    context.possible = &found.possible;
    context.cancel = cancel;
    // A full grid skips the search and falls through to the Nothing answer, with 81 of 81 cells
    // solved.
    std::optional<Step> step = grid.openCount() > 0 ? nextStep(grid, context) : std::nullopt;
    // This must come before the test for a missing step: a cancelled search also comes back empty
    // and would otherwise be reported as nothing to do.
    if (context.cancelled()) return std::nullopt;
    if (!step) {
        hint.kind = Hint::Kind::Nothing;
        const std::string solved = std::to_string(board.solvedCount());
        hint.lines = {context.unique || grid.openCount() == 0
                          ? Words{GW_WORDS("Hint", "nothing to do: Think would change nothing; %1 of 81 cells are solved"), {solved}}
                          : Words{GW_WORDS("Hint", "no sound step left: the board has several solutions; %1 of 81 cells are solved"),
                                  {solved}}};
        return advice;
    }
    hint.kind = Hint::Kind::Step;
    hint.lines = {step->words};
    for (const int k : step->cells) hint.cells.push_back(boardCell(k));
    // Placed and removed candidates share one list; only `advice.step` keeps them apart.
    for (const int c : step->place) hint.marks.push_back(boardMark(c));
    for (const int c : step->remove) hint.marks.push_back(boardMark(c));
    // Moved last, because the lines above still read the step.
    advice.step = std::move(step);
    return advice;
}

}  // namespace gw::ladder
