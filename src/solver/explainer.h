// SPDX-License-Identifier: GPL-3.0-or-later
// Think in words: listens to the solver and writes each deduction, each naked subset,
// each trial with the first contradiction it met, and the verdict, naming cells r1c1
// to r9c9 as people who trade puzzles do.
#pragma once

#include "solver/solver.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace gw {

class Explainer : public SolverListener {
public:
    // Explains runs of a solver on `board`.
    Explainer(const Board& board, std::ostream& out) : board_(board), out_(out) {}

    // Before the run: how many cells are solved.
    void start();
    // After the run: how the last pass ended, then the verdict on a line of its own.
    void finish(std::string_view verdict);

    void placed(Index cell, int digit, Why why, UnitKind kind, int unit) override;
    void subset(UnitKind kind, int unit, const Index* cells, int size, std::uint16_t digits,
                const Index* removedMarks, int removed) override;
    void trialBegin(Index cell, int digit) override;
    void trialEnd(Index cell, int digit, bool contradiction) override;
    void checked(bool consistent) override;

    // The first inconsistent unit in the order the consistency check visits them, and
    // what is wrong there; empty when the board is consistent.
    static std::string firstContradiction(const Board& board);

private:
    void step(const std::string& text);  // one line of the current pass

    const Board& board_;
    std::ostream& out_;
    int depth_ = 0;           // trials under way: what happens inside one is not told step by step
    int pass_ = 1;
    bool passHeaded_ = false;
    std::uint16_t candidates_ = 0;  // of the cell under trial, or of the last one tried
    std::string contradiction_;  // the first one met in the trial under way
    std::string failure_;        // why the run itself ended "Invalid"
};

}  // namespace gw
