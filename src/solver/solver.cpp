// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solver.h"

#include "solver/subsets.h"

#include <algorithm>
#include <array>
#include <bit>

namespace gw {

Solver::Solver(Board& board, SolverHost& host) : board_(board), host_(host) {
    // No stamp is ever this value, so every unit is looked at the first time.
    constexpr std::uint64_t never = ~std::uint64_t(0);
    hiddenQuiet_.fill(never);
    subsetQuiet_.fill(never);
}

std::string_view Solver::think() {
    host_.showBusy();
    thinking_ = kTrue;
    tally_ = {};
    const std::string_view result = passes();
    host_.trials().runEnds();
    thinking_ = kFalse;
    host_.hideBusy();
    return result;
}

// Passes until one changes nothing; trials only when not already inside one.
std::string_view Solver::passes() {
    bool change = true;
    while (change) {
        change = false;
        hiddenSingles(units_.rows, change);
        hiddenSingles(units_.columns, change);
        hiddenSingles(units_.quadrants, change);
        nakedSingles(change);
        if (!change) {
            Truth removed = kFalse;
            for (int i = 0; i < 9; ++i) {
                removed |= subsetsIn(UnitKind::Row, i);
                removed |= subsetsIn(UnitKind::Column, i);
                removed |= subsetsIn(UnitKind::Quadrant, i);
            }
            change = removed != kFalse;
        }
        if (postulating_ == 0 && !change) {
            Truth placed = kFalse;
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c)
                    if (!board_.bigVisible(units_.rows[r][c].k)) placed |= postulate(units_.rows[r][c]);
            change = placed != kFalse;
        }
        const Truth consistent = checkBoard();
        if (listener) listener->checked(consistent != kFalse);
        if (consistent == kFalse) return kInvalid;
    }
    return kValid;
}

// A digit with a single possible cell in a unit goes there. "Possible" is the mark's
// text being exactly the digit, unlike everywhere else, where any text will do.
void Solver::place(Index m, SolverListener::Why why, UnitKind kind, int unit) {
    board_.placeDigit(m);
    tally_.digitsPlaced += postulating_ == kFalse;
    if (listener) listener->placed(cellOfMark(m), digitOfMark(m), why, kind, unit);
}

Truth Solver::subsetsIn(UnitKind kind, int index) {
    unitKind_ = kind;
    unitIndex_ = index;
    const Unit& unit = units_.of(kind)[index];
    const int u = 9 * int(kind) + index;
    const std::uint64_t stamp = board_.unitStamp(u);
    if (stamp == subsetQuiet_[u]) return kFalse;  // the search would find nothing again
    const Truth result = findSubsets(unit);
    if (result == kFalse) subsetQuiet_[u] = stamp;
    return result;
}

// The unit is read once for all nine digits: which digits its solved cells show, and
// which digits have exactly one unsolved cell whose mark is that very digit. Digits are
// taken in order; a placement solves its cell, which then stops being a candidate for
// the later digits, so the unit is read again after each one.
void Solver::hiddenSingles(const UnitTable& table, bool& change) {
    const Board& board = board_;
    const UnitKind kind = &table == &units_.rows      ? UnitKind::Row
                          : &table == &units_.columns ? UnitKind::Column
                                                        : UnitKind::Quadrant;
    for (int g = 0; g < 9; ++g) {
        const Unit& unit = table[g];
        const int u = 9 * int(kind) + g;
        if (board.unitStamp(u) == hiddenQuiet_[u]) continue;
        bool placedAny = false;
        unsigned pending = 0x1FF;  // digits not yet dealt with in this unit
        for (;;) {
            unsigned placed = 0, once = 0, twice = 0;
            for (const Cell cell : unit) {
                const std::uint32_t word = board.cellWord(cell.k);
                placed |= word >> Board::kShownShift;
                const unsigned own = word & 0x1FF;
                twice |= once & own;
                once |= own;
            }
            const unsigned single = once & ~twice & ~placed & pending & 0x1FF;
            if (single == 0) break;
            const int bit = std::countr_zero(single);
            pending &= ~((2u << bit) - 1);
            int where = 0;
            while (board.bigVisible(unit[where].k) || !(board.ownDigitMarks(unit[where].k) >> bit & 1)) ++where;
            place(unit[where].mark(bit + 1), SolverListener::Why::HiddenSingle, kind, g);
            change = true;
            placedAny = true;
        }
        if (!placedAny) hiddenQuiet_[u] = board.unitStamp(u);
    }
}

// A cell with a single mark left gets that digit, whatever its peers hold.
void Solver::nakedSingles(bool& change) {
    // The cells in reading order, as they stand when the scan reaches them: a placement
    // can leave a later cell with one mark, which is then placed in the same scan.
    for (int at = board_.nextLoneCell(0); at >= 0; at = board_.nextLoneCell(at + 1)) {
        const int r = at / 9;
        const Cell cell = units_.rows[r][at % 9];
        const std::uint16_t marks = board_.presentMarks(cell.k);
        place(cell.mark(std::countr_zero(marks) + 1), SolverListener::Why::NakedSingle, UnitKind::Row, r);
        change = true;
    }
}

// Every unit in order, all 27 of them; the board keeps the answer up to date.
Truth Solver::checkBoard() const { return board_.consistent() ? kTrue : kFalse; }

void Solver::collectCandidates(Cell cell) {
    digitSeen_ |= board_.presentMarks(cell.k);
}

Truth Solver::eliminateSubset(const Unit& unit, Index p1, Index p2, Index p3, Index p4, Index p5) {
    Truth result = kFalse;
    Index removed[9 * kMaxSubset];
    int removedCount = 0;
    for (int i = 0; i < 9; ++i) {
        if (i == p1 || i == p2 || i == p3 || i == p4 || i == p5) continue;
        std::uint16_t doomed = board_.presentMarks(unit[i].k) & digitSeen_;
        for (; doomed; doomed &= std::uint16_t(doomed - 1)) {
            const Index m = unit[i].mark(std::countr_zero(doomed) + 1);
            board_.clearMark(m);  // the click that takes the mark away
            tally_.marksRemoved += postulating_ == kFalse;
            if (listener) removed[removedCount++] = m;
            result = kTrue;
        }
    }
    if (listener && removedCount > 0) {
        const Index positions[] = {p1, p2, p3, p4, p5};
        Index cells[5];
        int size = 0;
        for (const Index p : positions)
            if (p >= 0) cells[size++] = unit[p].k;
        listener->subset(unitKind_, unitIndex_, cells, size, digitSeen_, removed, removedCount);
    }
    return result;
}

// The search tests every combination of two to five cells of the unit in depth-first
// order, each before the combinations that extend it, against the marks as they stand
// at that moment, and applies each one whose cells show as many digits as there are
// cells. A combination that qualifies but would remove nothing changes nothing, so only
// the ones that remove something matter, and nextSubset finds them one after the other
// without trying the 372 combinations.
Truth Solver::findSubsets(const Unit& unit) {
    std::uint16_t marks[9];
    const auto readMarks = [&] {
        for (int p = 0; p < 9; ++p) marks[p] = board_.presentMarks(unit[p].k);
    };
    // The unit's marks as they stand, as a key of the table of quiet units.
    const auto key = [&] {
        QuietUnit k;
        for (int p = 0; p < 7; ++p) k.low |= std::uint64_t(marks[p]) << (9 * p);
        k.high = std::uint32_t(marks[7]) | std::uint32_t(marks[8]) << 9 | 1u << 31;
        return k;
    };
    const auto slot = [&](const QuietUnit& k) -> QuietUnit& {
        return quietUnits_[((k.low ^ k.high) * 0x9E3779B97F4A7C15ull) >> (64 - 11)];
    };
    const auto known = [&](const QuietUnit& k) { return slot(k).low == k.low && slot(k).high == k.high; };
    readMarks();
    const QuietUnit start = key();
    // A search that removed marks from the same marks before removes the same ones again.
    // Replayed only while nobody listens: then the order in which the marks go makes no
    // difference.
    const bool replayable = listener == nullptr;
    SearchOutcome& outcome = searchOutcomes_[((start.low ^ start.high) * 0xC2B2AE3D27D4EB4Full) >> (64 - 10)];
    if (replayable && outcome.before.low == start.low && outcome.before.high == start.high) {
        for (int p = 0; p < 9; ++p)
            for (unsigned gone = marks[p] & ~outcome.after[p]; gone; gone &= gone - 1) {
                board_.clearMark(unit[p].mark(std::countr_zero(gone) + 1));
                tally_.marksRemoved += postulating_ == kFalse;
            }
        return kTrue;
    }
    Truth result = kFalse;
    for (unsigned applied = 0;;) {
        const QuietUnit now = key();
        // A state known to hold no subset that removes a mark ends the search.
        if (known(now)) break;
        bool any = false;
        const unsigned cells = nextSubset(marks, applied, any);
        if (!any) {
            slot(now) = now;
            break;
        }
        if (cells == 0) break;
        Index at[kMaxSubset] = {-1, -1, -1, -1, -1};
        int size = 0;
        std::uint16_t digits = 0;
        for (unsigned rest = cells; rest; rest &= rest - 1) {
            at[size] = Index(std::countr_zero(rest));
            digits |= marks[at[size++]];
        }
        digitSeen_ = digits;
        result |= eliminateSubset(unit, at[0], at[1], at[2], at[3], at[4]);
        readMarks();
        applied = cells;
    }
    if (result != kFalse && replayable) {
        outcome.before = start;
        std::copy(marks, marks + 9, outcome.after.begin());
    }
    return result;
}

// Tries both digits of a two-candidate cell against a copy of the board: a digit whose
// consequences make the board inconsistent cannot be right, so the other one goes in.
// The host's trial store keeps the board the trials start from.
Truth Solver::postulate(Cell cell) {
    ++counters.postulateCalls;
    postulating_ = kTrue;
    TrialStore& store = host_.trials();
    ++counters.postulationWrites;
    store.store(board_);
    const auto restore = [&] {
        ++counters.postulationReads;
        store.restore(board_);
    };
    const auto trial = [&](int digit) {
        ++tally_.trials;
        if (listener) listener->trialBegin(cell.k, digit);
        board_.placeDigit(cell.mark(digit));
        const bool contradiction = passes() == kInvalid;
        if (listener) listener->trialEnd(cell.k, digit, contradiction);
        return contradiction;
    };
    const auto decide = [&](int digit) {
        board_.placeDigit(cell.mark(digit));
        ++tally_.digitsPlaced;
        if (listener) listener->placed(cell.k, digit, SolverListener::Why::Trial, UnitKind::Row, getRow(9 * cell.k));
    };

    digitSeen_ = 0;
    collectCandidates(cell);
    if (countOf(digitSeen_) != 2) {
        postulating_ = kFalse;
        return kFalse;
    }
    const std::uint16_t marks = board_.presentMarks(cell.k);
    const int a = std::countr_zero(marks) + 1;
    const int b = std::countr_zero(std::uint16_t(marks & (marks - 1))) + 1;

    Truth result = kTrue;
    if (trial(a)) {
        restore();
        decide(b);
    } else {
        restore();
        const bool bFails = trial(b);
        restore();
        if (bFails)
            decide(a);
        else
            result = kFalse;
    }
    postulating_ = kFalse;
    return result;
}

}  // namespace gw
