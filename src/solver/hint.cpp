// SPDX-License-Identifier: GPL-3.0-or-later
// Think on a copy of the board, with a listener that keeps the words of its first step.
#include "solver/hint.h"

#include "solver/explainer.h"
#include "solver/solver.h"
#include "solver/solverhost.h"

#include <sstream>

namespace gw {
namespace {

// Hears a Think run and lets an Explainer word it, up to the first step that changes the
// board; what follows goes unheard.
class FirstStep : public SolverListener {
public:
    explicit FirstStep(const Board& board) : explainer_(board, words_) {}

    bool found() const { return found_; }
    Hint hint() const { return hint_; }

    void placed(Index cell, int digit, Why why, UnitKind kind, int unit) override {
        if (found_) return;
        const std::size_t from = why == Why::Trial ? trialFrom_ : told();
        explainer_.placed(cell, digit, why, kind, unit);
        if (depth_ > 0) return;
        hint_.cells = {cell};
        hint_.marks = {markOf(cell, digit)};
        take(from);
    }
    void subset(UnitKind kind, int unit, const Index* cells, int size, std::uint16_t digits,
                const Index* removedMarks, int removed) override {
        if (found_) return;
        const std::size_t from = told();
        explainer_.subset(kind, unit, cells, size, digits, removedMarks, removed);
        if (depth_ > 0) return;
        hint_.cells.assign(cells, cells + size);
        hint_.marks.assign(removedMarks, removedMarks + removed);
        take(from);
    }
    void trialBegin(Index cell, int digit) override {
        if (found_) return;
        // A cell's trials and the placement they decide are one step.
        if (depth_ == 0 && cell != trialCell_) {
            trialCell_ = cell;
            trialFrom_ = told();
        }
        ++depth_;
        explainer_.trialBegin(cell, digit);
    }
    void trialEnd(Index cell, int digit, bool contradiction) override {
        if (found_) return;
        --depth_;
        explainer_.trialEnd(cell, digit, contradiction);
    }
    void checked(bool consistent) override {
        if (!found_) explainer_.checked(consistent);
    }

private:
    std::size_t told() { return std::size_t(words_.tellp()); }

    // The step's lines from `from` on, without the pass headings and the indentation.
    void take(std::size_t from) {
        std::istringstream lines(words_.str().substr(from));
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("  ")) hint_.lines.push_back(line.substr(2));
        hint_.kind = Hint::Kind::Step;
        found_ = true;
    }

    std::ostringstream words_;
    Explainer explainer_;
    Hint hint_;
    bool found_ = false;
    int depth_ = 0;            // trials under way
    Index trialCell_ = -1;     // the cell of the latest trial at the top level
    std::size_t trialFrom_ = 0;  // where its words begin
};

int solvedCells(const Board& board) {
    int n = 0;
    for (int k = 0; k < kCells; ++k) n += board.solved(k);
    return n;
}

}  // namespace

Hint findHint(const Board& board) {
    Board copy = board;
    QuietSolverHost host;
    Solver solver(copy, host);
    Hint hint;
    if (!board.consistent()) {
        hint.kind = Hint::Kind::Inconsistent;
        hint.lines = {"inconsistent: " + Explainer::firstContradiction(board)};
        // The unit at fault, found as Think's check visits the units.
        const UnitTables& units = unitTables();
        for (int i = 0; i < 9 && hint.cells.empty(); ++i)
            for (const Unit* unit : {&units.rows[i], &units.columns[i], &units.quadrants[i]})
                if (hint.cells.empty() && solver.checkUnit(*unit) == kFalse)
                    for (const Cell cell : *unit) hint.cells.push_back(cell.k);
        return hint;
    }
    FirstStep step(copy);
    solver.listener = &step;
    solver.think();
    if (step.found()) return step.hint();
    hint.lines = {"nothing to do: Think would change nothing; " + std::to_string(solvedCells(board)) +
                  " of 81 cells are solved"};
    return hint;
}

}  // namespace gw
