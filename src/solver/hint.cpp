// SPDX-License-Identifier: GPL-3.0-or-later
// Think on a copy of the board, with a listener that keeps its first step.
#include "solver/hint.h"

#include "solver/explainer.h"
#include "solver/solver.h"
#include "solver/solverhost.h"

namespace gw {
namespace {

// Hears a Think run up to the first step that changes the board; what follows goes
// unheard. A cell's trials and the placement they decide are one step.
class FirstStep : public StepListener {
public:
    using StepListener::StepListener;

    bool found() const { return found_; }
    const Hint& hint() const { return hint_; }

private:
    void step(const ThinkStep& s) override {
        if (found_) return;
        if (!s.changesBoard()) {
            if (!trials_.empty() && trials_.back().cell != s.cell) trials_.clear();
            trials_.push_back(s);
            return;
        }
        if (s.kind == ThinkStep::Kind::Placed && s.why == SolverListener::Why::Trial)
            for (const ThinkStep& trial : trials_) hint_.lines.push_back(stepWords(trial));
        hint_.lines.push_back(stepWords(s));
        if (s.kind == ThinkStep::Kind::Placed) {
            hint_.cells = {s.cell};
            hint_.marks = {markOf(s.cell, s.digit)};
        } else {
            hint_.cells = s.cells;
            hint_.marks = s.removed;
        }
        hint_.kind = Hint::Kind::Step;
        found_ = true;
    }

    Hint hint_;
    bool found_ = false;
    std::vector<ThinkStep> trials_;  // of the latest cell tried at the top level
};

}  // namespace

Hint findHint(const Board& board) {
    Hint hint;
    // The words and the cells come from the one fault that Think's check meets first.
    if (const std::optional<UnitFault> fault = firstFault(board)) {
        hint.kind = Hint::Kind::Inconsistent;
        hint.lines = {{GW_WORDS("Hint", "inconsistent: %1"), {faultWords(*fault)}}};
        for (const Cell cell : fault->unit.cells()) hint.cells.push_back(cell.k);
        return hint;
    }
    Board copy = board;
    QuietSolverHost host;
    Solver solver(copy, host);
    FirstStep step(copy);
    solver.listener = &step;
    solver.think();
    if (step.found()) return step.hint();
    hint.lines = {{GW_WORDS("Hint", "nothing to do: Think would change nothing; %1 of 81 cells are solved"),
                   {std::to_string(board.solvedCount())}}};
    return hint;
}

}  // namespace gw
