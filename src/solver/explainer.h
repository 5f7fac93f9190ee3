// SPDX-License-Identifier: GPL-3.0-or-later
// Think in words: the solver's events at the top level turned into steps (values), and
// each step, fault and run worded once, for `think --explain`, Hint and the status line.
// Cells are named r1c1 to r9c9 as people who trade puzzles do.
#pragma once

#include "board/words.h"
#include "solver/solver.h"

#include <bitset>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// One step of a Think run at the top level, as it happened.
struct ThinkStep {
    enum class Kind : std::uint8_t {
        Placed,  // a digit placed: a single, or the placement that a cell's trials decide
        Subset,  // a naked subset that removed marks
        Trial,   // one digit tried in a two-candidate cell, and whether it met a contradiction
    };
    Kind kind = Kind::Placed;
    Index cell = 0;  // of Placed and Trial
    int digit = 0;   // of Placed and Trial
    SolverListener::Why why = SolverListener::Why::NakedSingle;  // of Placed
    UnitName unit;   // of a hidden single and of Subset
    std::uint16_t candidates = 0;  // of Trial, and of Placed by trial: the cell's marks when tried
    std::vector<Index> cells;      // of Subset
    std::uint16_t digits = 0;      // of Subset
    std::vector<Index> removed;    // of Subset: the marks it removed
    std::bitset<kCells> solvedThen;  // of Subset: which cells were solved at the time
    bool contradiction = false;    // of Trial
    std::optional<UnitFault> fault;  // of Trial: the first one its run met, if the check named one

    bool changesBoard() const { return kind != Kind::Trial; }
};

// A step in one line, as `think --explain` tells it (without the indentation).
Words stepWords(const ThinkStep& step);
// What is wrong with a unit: "row 1 holds 4 twice, in r1c1 and r1c3".
Words faultWords(const UnitFault& fault);
// "row 3", "column 5", "box 9".
Words unitWords(UnitName unit);

// Turns the solver's events into steps at the top level; what happens inside a trial is
// not told step by step, only the trial's verdict.
class StepListener : public SolverListener {
public:
    // Listens to runs of a solver on `board`.
    explicit StepListener(const Board& board) : board_(board) {}

    void placed(Index cell, int digit, Why why, UnitKind kind, int unit) override;
    void subset(UnitKind kind, int unit, const Index* cells, int size, std::uint16_t digits,
                const Index* removedMarks, int removed) override;
    void trialBegin(Index cell, int digit) override;
    void trialEnd(Index cell, int digit, bool contradiction) override;
    void checked(bool consistent) override;

protected:
    // A step at the top level.
    virtual void step(const ThinkStep& step) = 0;
    // A pass's consistency check at the top level.
    virtual void passChecked(bool consistent) { (void)consistent; }

    const Board& board_;

private:
    int depth_ = 0;  // trials under way
    std::uint16_t candidates_ = 0;   // of the cell under trial, or of the last one tried
    std::optional<UnitFault> fault_;  // the first one met in the trial under way
    bool failed_ = false;             // whether the trial under way failed a check
};

class Explainer : public StepListener {
public:
    // Explains runs of a solver on `board` onto `out`.
    Explainer(const Board& board, std::ostream& out) : StepListener(board), out_(out) {}

    // Before the run: how many cells are solved.
    void start();
    // After the run: how the last pass ended, then the verdict on a line of its own.
    void finish(std::string_view verdict);

    // The first inconsistent unit in the order the consistency check visits them, and
    // what is wrong there; empty when the board is consistent.
    static std::string firstContradiction(const Board& board);

private:
    void step(const ThinkStep& step) override;
    void passChecked(bool consistent) override;

    std::ostream& out_;
    int pass_ = 1;
    bool passHeaded_ = false;
    std::string failure_;  // why the run itself ended "Invalid"
};

}  // namespace gw
