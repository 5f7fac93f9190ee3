// SPDX-License-Identifier: GPL-3.0-or-later
// The words for Think's steps, and the listener that collects them.
#include "solver/explainer.h"

#include <bit>
#include <ostream>

namespace gw {
namespace {

// Items said one after the other, each joined to the rest by `join` ("%1, %2"), the
// last two by `last` ("%1 and %2"): "3", "3 and 7", "2, 5 and 7".
Words joined(const std::vector<Words>& items, Sentence join, Sentence last) {
    // Without this, items.back() would be undefined on an empty list; a digit mask of 0 arrives
    // here that way.
    if (items.empty()) return {};
    Words out = items.back();
    // Built from the end, so each sentence has only two places to fill. For 2, 5, 7: out starts as
    // 7, `last` makes "5 and 7", then `join` makes "2, 5 and 7".
    for (std::size_t i = items.size() - 1; i > 0; --i)
        out = {i == items.size() - 1 ? last : join, {items[i - 1], out}};
    return out;
}

Words cellList(const std::vector<Words>& cells) {
    return joined(cells, GW_WORDS("Think", "%1, %2"), GW_WORDS("Think", "%1, %2"));
}

// Bit d-1 stands for digit d, so 0x44 (bits 2 and 6) reads "3 and 7".
Words digitList(std::uint16_t digits) {
    std::vector<Words> items;
    for (int d = 1; d <= 9; ++d)
        if ((digits >> (d - 1)) & 1) items.emplace_back(std::to_string(d));
    return joined(items, GW_WORDS("Think", "%1, %2"), GW_WORDS("Think", "%1 and %2"));
}

Words subsetWords(const ThinkStep& s) {
    // A solved cell's hidden marks take part like any others; say so, or the step would
    // seem to remove marks from a digit.
    const auto name = [&s](Index k) {
        // Asks the flags stored in the step, not the board, which may have moved on since the step
        // was taken.
        return s.solvedThen[std::size_t(k)] ? Words{GW_WORDS("Think", "%1 (solved)"), {cellName(k)}} : Words{cellName(k)};
    };
    std::vector<Words> cells;
    for (const Index k : s.cells) cells.push_back(name(k));
    // The removed marks come cell by cell; say each cell's digits together, and name
    // neighbouring cells that lost the same digits in one breath.
    std::vector<Words> removes;
    std::vector<Words> sameCells;
    std::uint16_t last = 0;
    // `last` is 0 only before the first cell, so the first call adds nothing.
    const auto sayRun = [&] {
        if (last) removes.push_back({GW_WORDS("Think", "%1 from %2"), {digitList(last), cellList(sameCells)}});
        sameCells.clear();
    };
    // The header has no increment: the inner loop moves i past all marks of cell k, at least one
    // each time. It relies on a cell's marks being adjacent in s.removed, as
    // Solver::eliminateSubset lists them.
    for (std::size_t i = 0; i < s.removed.size();) {
        const Index k = cellOfMark(s.removed[i]);
        std::uint16_t gone = 0;
        for (; i < s.removed.size() && cellOfMark(s.removed[i]) == k; ++i)
            gone |= std::uint16_t(1 << (digitOfMark(s.removed[i]) - 1));
        // The run must be said before `last` changes, since sayRun reads it. If r1c1 and r1c2 each
        // lose 3 and 7 and r1c5 loses 3, this gives "3 and 7 from r1c1, r1c2; 3 from r1c5".
        if (gone != last) sayRun();
        last = gone;
        sameCells.push_back(name(k));
    }
    // No later cell follows to close the last run, so it is closed here.
    sayRun();
    const Words removed = joined(removes, GW_WORDS("Think", "%1; %2"), GW_WORDS("Think", "%1; %2"));
    const std::vector<Words> args = {cellList(cells), digitList(s.digits), unitWords(s.unit), removed};
    switch (s.cells.size()) {
    case 2: return {GW_WORDS("Think", "naked pair %1 holds %2 in %3: removes %4"), args};
    case 3: return {GW_WORDS("Think", "naked triple %1 holds %2 in %3: removes %4"), args};
    case 4: return {GW_WORDS("Think", "naked quadruple %1 holds %2 in %3: removes %4"), args};
    default: return {GW_WORDS("Think", "naked quintuple %1 holds %2 in %3: removes %4"), args};
    }
}

}  // namespace

Words unitWords(UnitName unit) {
    const std::string number = std::to_string(unit.index + 1);
    switch (unit.kind) {
    case UnitKind::Row: return {GW_WORDS("Think", "row %1"), {number}};
    case UnitKind::Column: return {GW_WORDS("Think", "column %1"), {number}};
    default: return {GW_WORDS("Think", "box %1"), {number}};
    }
}

Words faultWords(const UnitFault& f) {
    switch (f.kind) {
    case UnitFault::Kind::NotADigit:
        // Worded apart because '%3' would otherwise show a pair of quotes with nothing between
        // them.
        if (f.shown.empty()) return {GW_WORDS("Think", "%1: %2 shows nothing, not a digit"), {unitWords(f.unit), cellName(f.cell)}};
        return {GW_WORDS("Think", "%1: %2 shows '%3', not a digit"), {unitWords(f.unit), cellName(f.cell), f.shown}};
    case UnitFault::Kind::Twice:
        return {GW_WORDS("Think", "%1 holds %2 twice, in %3 and %4"),
                {unitWords(f.unit), std::to_string(f.digit), cellName(f.first), cellName(f.cell)}};
    case UnitFault::Kind::NoCandidate: break;
    }
    return {GW_WORDS("Think", "%1: %2 has no candidate left"), {unitWords(f.unit), cellName(f.cell)}};
}

Words stepWords(const ThinkStep& s) {
    const std::string cell = cellName(s.cell), digit = std::to_string(s.digit);
    switch (s.kind) {
    case ThinkStep::Kind::Placed:
        switch (s.why) {
        case SolverListener::Why::HiddenSingle:
            return {GW_WORDS("Think", "%1 = %2: hidden single, the only place for %2 in %3"), {cell, digit, unitWords(s.unit)}};
        case SolverListener::Why::NakedSingle:
            return {GW_WORDS("Think", "%1 = %2: naked single, the last candidate of %1"), {cell, digit}};
        case SolverListener::Why::Trial:
            // Names the digit that failed, by clearing the placed one from the candidates: with 3
            // and 7 (0x44) and 7 placed, 0x04 is left, which reads "3".
            return {GW_WORDS("Think", "%1 = %2: the trial of %3 met a contradiction"),
                    {cell, digit, digitList(std::uint16_t(s.candidates & ~(1u << (s.digit - 1))))}};
        }
        break;
    case ThinkStep::Kind::Subset: return subsetWords(s);
    case ThinkStep::Kind::Trial:
        if (!s.contradiction)
            return {GW_WORDS("Think", "trial %1 = %2 (candidates %3): no contradiction"), {cell, digit, digitList(s.candidates)}};
        return {GW_WORDS("Think", "trial %1 = %2 (candidates %3): contradiction, %4"),
                {cell, digit, digitList(s.candidates),
                 s.fault ? faultWords(*s.fault) : Words{GW_WORDS("Think", "the consistency check failed")}}};
    }
    return {};
}

void StepListener::placed(Index cell, int digit, Why why, UnitKind kind, int unit) {
    // Placements inside a trial are dropped. The one a trial decides gets through, because
    // Solver::postulate reports it after trialEnd has brought depth_ back to 0.
    if (depth_ > 0) return;
    ThinkStep s;
    s.kind = ThinkStep::Kind::Placed;
    s.cell = cell;
    s.digit = digit;
    s.why = why;
    s.unit = {kind, unit};
    // Meaningful only when `why` is Trial; for a single it is left over from an earlier trial, or
    // 0.
    s.candidates = candidates_;
    step(s);
}

void StepListener::subset(UnitKind kind, int unit, const Index* cells, int size, std::uint16_t digits,
                          const Index* removedMarks, int removed) {
    if (depth_ > 0) return;
    ThinkStep s;
    s.kind = ThinkStep::Kind::Subset;
    s.unit = {kind, unit};
    // Copied because the solver passes arrays local to eliminateSubset, which are gone once this
    // call returns.
    s.cells.assign(cells, cells + size);
    s.digits = digits;
    s.removed.assign(removedMarks, removedMarks + removed);
    // Only the cells that subsetWords will name are recorded: the subset's own here, those that
    // lost marks next.
    for (const Index k : s.cells) s.solvedThen[std::size_t(k)] = board_.solved(k);
    for (const Index m : s.removed) s.solvedThen[std::size_t(cellOfMark(m))] = board_.solved(cellOfMark(m));
    step(s);
}

void StepListener::trialBegin(Index cell, int) {
    if (depth_++ > 0) return;
    // The solver calls this before it places the trial digit, so the cell still shows both
    // candidates.
    candidates_ = board_.presentMarks(cell);
    fault_.reset();
    failed_ = false;
}

void StepListener::trialEnd(Index cell, int digit, bool contradiction) {
    if (--depth_ > 0) return;
    ThinkStep s;
    s.kind = ThinkStep::Kind::Trial;
    s.cell = cell;
    s.digit = digit;
    // Taken from trialBegin, since the board still holds the trial's outcome here; the solver
    // restores it only afterwards.
    s.candidates = candidates_;
    s.contradiction = contradiction;
    s.fault = fault_;
    step(s);
}

void StepListener::checked(bool consistent) {
    if (depth_ > 0) {
        // A trial's run ends at its first failed check.
        if (!consistent && !failed_) {
            failed_ = true;
            // Must be read now, while the board is still in its failed state. It stays empty if
            // firstFault names nothing, and stepWords then falls back to general words.
            fault_ = firstFault(board_);
        }
        return;
    }
    passChecked(consistent);
}

std::string Explainer::firstContradiction(const Board& board) {
    const std::optional<UnitFault> fault = firstFault(board);
    return fault ? faultWords(*fault).english() : std::string();
}

// Counts on the live board, so it has to be called before Solver::think() to give the starting
// position.
void Explainer::start() { out_ << "Think starts with " << board_.solvedCount() << " of 81 cells solved.\n"; }

void Explainer::step(const ThinkStep& s) {
    // The heading waits for a step, so a pass without any prints none. A last pass whose trials
    // decide nothing still gets one, as trials are steps too.
    if (!passHeaded_) {
        out_ << "Pass " << pass_ << ":\n";
        passHeaded_ = true;
    }
    out_ << "  " << stepWords(s).english() << '\n';
}

void Explainer::passChecked(bool consistent) {
    // pass_ stays put on failure, so finish() names the pass that failed.
    if (!consistent) {
        failure_ = firstContradiction(board_);
        if (failure_.empty()) failure_ = "the consistency check failed";
    } else {
        ++pass_;
        passHeaded_ = false;
    }
}

// Call it after the run. Each consistent pass has already moved pass_ on: after three passes it is
// 4, so the last one, which changed nothing, is pass_ - 1 = 3.
void Explainer::finish(std::string_view verdict) {
    if (verdict == kInvalid)
        out_ << "Pass " << pass_ << " left the board inconsistent: " << failure_ << ".\n";
    else
        out_ << "Pass " << pass_ - 1 << " changed nothing; " << board_.solvedCount() << " of 81 cells are solved.\n";
    out_ << verdict << '\n';
}

}  // namespace gw
