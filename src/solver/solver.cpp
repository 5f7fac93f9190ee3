#include "solver/solver.h"

#include "board/game.h"
#include "snapshot/files.h"
#include "snapshot/snapshot.h"

#include <array>
#include <bit>

namespace gw {
namespace {

// The largest naked subset that Think looks for.
constexpr int kMaxSubset = 5;

// Marks counted by table: without a population-count instruction in the target's base
// set, std::popcount becomes a library call, and the subset search counts constantly.
constexpr std::array<std::uint8_t, 512> makeCounts() {
    std::array<std::uint8_t, 512> counts{};
    for (unsigned m = 1; m < 512; ++m) counts[m] = std::uint8_t(counts[m & (m - 1)] + 1);
    return counts;
}
constexpr auto kCounts = makeCounts();

int countOf(unsigned marks) { return kCounts[marks & 0x1FF]; }

}  // namespace

std::string_view Solver::think() {
    g_.autosave(-1);
    std::string_view result = kValid;
    if (g_.postulating == 0) {
        g_.overlay.label1Opaque = true;
        g_.overlay.label1Visible = true;
        g_.overlay.label2Visible = true;
        g_.platform().repaint();
    }
    g_.thinking = kTrue;
    g_.undoEnabled = true;

    bool change = true;
    while (change) {
        change = false;
        hiddenSingles(g_.units.rows, change);
        hiddenSingles(g_.units.columns, change);
        hiddenSingles(g_.units.quadrants, change);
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
        if (g_.postulating == 0 && !change) {
            Truth placed = kFalse;
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c)
                    if (!g_.board.bigVisible(g_.units.rows[r][c].k)) placed |= postulate(g_.units.rows[r][c]);
            change = placed != kFalse;
        }
        const Truth consistent = checkBoard();
        if (listener) listener->checked(consistent != kFalse);
        if (consistent == kFalse) {
            result = kInvalid;
            break;
        }
    }

    // A run nested in a postulation leaves the flag and the overlay to the run around it.
    if (g_.postulating == 0) {
        g_.thinking = kFalse;
        g_.overlay.label2Visible = false;
        g_.overlay.label1Opaque = false;
        g_.overlay.label1Visible = false;
    }
    return result;
}

// A digit with a single possible cell in a unit goes there. "Possible" is the mark's
// text being exactly the digit, unlike everywhere else, where any text will do.
void Solver::place(Index m, SolverListener::Why why, UnitKind kind, int unit) {
    g_.board.clearMark(m);
    g_.placeMark(m);
    if (listener) listener->placed(cellOfMark(m), digitOfMark(m), why, kind, unit);
}

Truth Solver::subsetsIn(UnitKind kind, int index) {
    unitKind_ = kind;
    unitIndex_ = index;
    const UnitTable& table = kind == UnitKind::Row      ? g_.units.rows
                             : kind == UnitKind::Column ? g_.units.columns
                                                        : g_.units.quadrants;
    return findSubsets(table[index]);
}

// The unit is read once for all nine digits: which digits its solved cells show, and
// which digits have exactly one unsolved cell whose mark is that very digit. Digits are
// taken in order; a placement solves its cell, which then stops being a candidate for
// the later digits, so the unit is read again after each one.
void Solver::hiddenSingles(const UnitTable& table, bool& change) {
    const Board& board = g_.board;
    const UnitKind kind = &table == &g_.units.rows      ? UnitKind::Row
                          : &table == &g_.units.columns ? UnitKind::Column
                                                        : UnitKind::Quadrant;
    for (int g = 0; g < 9; ++g) {
        const Unit& unit = table[g];
        unsigned pending = 0x1FF;  // digits not yet dealt with in this unit
        for (;;) {
            unsigned placed = 0, once = 0, twice = 0;
            for (const Cell cell : unit) {
                if (board.bigVisible(cell.k)) {
                    placed |= board.bigDigitBit(cell.k);
                } else {
                    const unsigned own = board.ownDigitMarks(cell.k);
                    twice |= once & own;
                    once |= own;
                }
            }
            const unsigned single = once & ~twice & ~placed & pending;
            if (single == 0) break;
            const int bit = std::countr_zero(single);
            pending &= ~((2u << bit) - 1);
            int where = 0;
            while (board.bigVisible(unit[where].k) || !(board.ownDigitMarks(unit[where].k) >> bit & 1)) ++where;
            place(unit[where].mark(bit + 1), SolverListener::Why::HiddenSingle, kind, g);
            change = true;
        }
    }
}

// A cell with a single mark left gets that digit, whatever its peers hold.
void Solver::nakedSingles(bool& change) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const Cell cell = g_.units.rows[r][c];
            if (g_.board.bigVisible(cell.k)) continue;
            const std::uint16_t marks = g_.board.presentMarks(cell.k);
            if (marks == 0 || (marks & (marks - 1)) != 0) continue;
            place(cell.mark(std::countr_zero(marks) + 1), SolverListener::Why::NakedSingle, UnitKind::Row, r);
            change = true;
        }
    }
}

Truth Solver::digitPlaced(const Unit& unit, int digit) const {
    const unsigned bit = 1u << (digit - 1);
    for (const Cell cell : unit)
        if (g_.board.bigVisible(cell.k) && (g_.board.bigDigitBit(cell.k) & bit)) return kTrue;
    return kFalse;
}

Truth Solver::checkBoard() const {
    Truth result = kTrue;
    for (int i = 0; i < 9; ++i) {
        result &= checkUnit(g_.units.rows[i]);
        result &= checkUnit(g_.units.columns[i]);
        result &= checkUnit(g_.units.quadrants[i]);
    }
    return result;
}

// A unit is inconsistent when two of its solved cells show the same digit, when an
// unsolved cell has no mark left, or when a solved cell shows something that is not a
// digit 1..9 (only a file can make one).
Truth Solver::checkUnit(const Unit& unit) const {
    unsigned seen = 0;
    for (const Cell cell : unit) {
        if (g_.board.bigVisible(cell.k)) {
            const unsigned bit = g_.board.bigDigitBit(cell.k);
            if (bit == 0 || (seen & bit)) return kFalse;
            seen |= bit;
        } else if (g_.board.presentMarks(cell.k) == 0) {
            return kFalse;
        }
    }
    return kTrue;
}

void Solver::collectCandidates(Cell cell) {
    digitSeen_ |= g_.board.presentMarks(cell.k);
    digitCount_ = std::int16_t(countOf(digitSeen_));
}

Truth Solver::eliminateSubset(const Unit& unit, Index p1, Index p2, Index p3, Index p4, Index p5) {
    Truth result = kFalse;
    Index removed[9 * kMaxSubset];
    int removedCount = 0;
    for (int i = 0; i < 9; ++i) {
        if (i == p1 || i == p2 || i == p3 || i == p4 || i == p5) continue;
        std::uint16_t doomed = g_.board.presentMarks(unit[i].k) & digitSeen_;
        for (; doomed; doomed &= std::uint16_t(doomed - 1)) {
            const Index m = unit[i].mark(std::countr_zero(doomed) + 1);
            g_.toggleMark(m);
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

// Every combination of two to five cells is tested in depth-first order, each before the
// combinations that extend it, against the marks as they stand at that moment. A
// combination's own cells never lose marks while its extensions are tested (a subset
// only clears cells outside itself), so the union of its marks stays valid for them,
// and once that union holds more than five digits no extension can qualify. A
// qualifying combination that would remove nothing changes nothing, so most searches
// are settled beforehand by subsetMayRemove, and the walk below runs only in a unit
// where some subset does remove a mark.
Truth Solver::findSubsets(const Unit& unit) {
    Truth result = kFalse;
    if (subsetMayRemove(unit)) {
        Index chosen[kMaxSubset] = {-1, -1, -1, -1, -1};
        for (int i = 0; i < 8; ++i) {
            const std::uint16_t marks = g_.board.presentMarks(unit[i].k);
            if (countOf(marks) > kMaxSubset) continue;
            chosen[0] = Index(i);
            result |= searchSubsets(unit, chosen, 1, marks);
        }
    }
    // Leave the collection as the last combination, the pair (7, 8), left it.
    digitSeen_ = g_.board.presentMarks(unit[7].k) | g_.board.presentMarks(unit[8].k);
    digitCount_ = std::int16_t(countOf(digitSeen_));
    return result;
}

Truth Solver::searchSubsets(const Unit& unit, Index* chosen, int size, std::uint16_t seen) {
    Truth result = kFalse;
    for (int next = chosen[size - 1] + 1; next < 9; ++next) {
        const std::uint16_t marks = seen | g_.board.presentMarks(unit[next].k);
        const int count = countOf(marks);
        if (count > kMaxSubset) continue;
        chosen[size] = Index(next);
        if (count == size + 1) {
            unsigned members = 0, outside = 0;
            for (int n = 0; n <= size; ++n) members |= 1u << chosen[n];
            for (int i = 0; i < 9; ++i)
                if (!(members >> i & 1)) outside |= g_.board.presentMarks(unit[i].k);
            if (outside & marks) {
                digitSeen_ = marks;
                digitCount_ = std::int16_t(count);
                result |= eliminateSubset(unit, chosen[0], chosen[1], size >= 2 ? chosen[2] : Index(-1),
                                          size >= 3 ? chosen[3] : Index(-1), size >= 4 ? chosen[4] : Index(-1));
            }
        }
        if (size + 1 < kMaxSubset) result |= searchSubsets(unit, chosen, size + 1, marks);
    }
    chosen[size] = -1;
    return result;
}

// Whether some combination of the unit qualifies as a naked subset and would remove a
// mark. Two kinds of cell can only pad a combination:
//  - a cell without marks adds a cell and no digit;
//  - an "isolated" cell, whose single mark is a digit that no other cell of the unit
//    holds, adds one cell and one digit of its own, and no cell outside it can lose that
//    digit.
// So a combination removes something exactly when its other cells C, with digits N(C),
// are not empty, some other cell outside C holds a digit of N(C), and padding can make
// the counts meet: |C| ≤ |N(C)| ≤ |C| + (cells without marks), |N(C)| ≤ 5, and
// |N(C)| + (isolated cells) ≥ 2 (a subset has two cells at least). Searching the few
// remaining cells settles most units without trying the 372 combinations.
bool Solver::subsetMayRemove(const Unit& unit) const {
    std::uint16_t marks[9];
    unsigned once = 0, twice = 0;
    for (int p = 0; p < 9; ++p) {
        marks[p] = g_.board.presentMarks(unit[p].k);
        twice |= once & marks[p];
        once |= marks[p];
    }
    const unsigned unique = once & ~twice;
    std::uint16_t core[9];
    unsigned holders[9] = {};  // holders[d − 1]: the core cells (bit per core index) holding d
    int n = 0, empty = 0, isolated = 0;
    for (int p = 0; p < 9; ++p) {
        const unsigned m = marks[p];
        if (m == 0) {
            ++empty;
        } else if ((m & (m - 1)) == 0 && (m & unique)) {
            ++isolated;
        } else {
            for (unsigned rest = m; rest; rest &= rest - 1) holders[std::countr_zero(rest)] |= 1u << n;
            core[n++] = std::uint16_t(m);
        }
    }
    if (n < 2) return false;  // a single core cell has no other core cell to clear

    // Depth-first over the core cells, by index; `members` are the chosen ones.
    struct Walk {
        const std::uint16_t* core;
        const unsigned* holders;
        int n, empty, isolated;
        bool from(int next, int size, unsigned digits, unsigned members) const {
            for (int i = next; i < n; ++i) {
                const unsigned d = digits | core[i];
                const int count = countOf(d);
                if (count > kMaxSubset) continue;
                const unsigned chosen = members | 1u << i;
                const int cells = size + 1;
                if (cells <= count && count <= cells + empty && count + isolated >= 2) {
                    unsigned touched = 0;
                    for (unsigned rest = d; rest; rest &= rest - 1) touched |= holders[std::countr_zero(rest)];
                    if (touched & ~chosen) return true;
                }
                if (from(i + 1, cells, d, chosen)) return true;
            }
            return false;
        }
    };
    return Walk{core, holders, n, empty, isolated}.from(0, 0, 0, 0);
}

// Tries both digits of a two-candidate cell against a copy of the board: a digit whose
// consequences make the board inconsistent cannot be right, so the other one goes in.
// The trial snapshot is still written for anyone who looks, but the board comes back
// from memory, so an unwritable folder or another program's copy of the file cannot
// change the outcome.
Truth Solver::postulate(Cell cell) {
    ++counters.postulateCalls;
    g_.postulating = kTrue;
    const BoardState saved = g_.board.state();
    ++counters.postulationWrites;
    static const std::string trialFile(kPostulationFile);
    encodeSnapshot(g_.board, trialBytes_);
    (void)overwriteFile(trialFile, trialBytes_);
    const auto restore = [&] {
        ++counters.postulationReads;
        g_.board.restore(saved);
    };
    const auto place = [&](int digit) {
        g_.board.clearMark(cell.mark(digit));
        g_.placeMark(cell.mark(digit));
    };
    const auto trial = [&](int digit) {
        if (listener) listener->trialBegin(cell.k, digit);
        place(digit);
        const bool contradiction = think() == kInvalid;
        if (listener) listener->trialEnd(cell.k, digit, contradiction);
        return contradiction;
    };
    const auto decide = [&](int digit) {
        place(digit);
        if (listener) listener->placed(cell.k, digit, SolverListener::Why::Trial, UnitKind::Row, getRow(9 * cell.k));
    };

    clearDigitSeen();
    collectCandidates(cell);
    if (digitCount_ != 2) {
        g_.postulating = kFalse;
        return kFalse;
    }
    const std::uint16_t marks = g_.board.presentMarks(cell.k);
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
    g_.postulating = kFalse;
    return result;
}

}  // namespace gw
