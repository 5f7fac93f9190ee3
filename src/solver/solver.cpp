#include "solver/solver.h"

#include "board/game.h"
#include "snapshot/snapshot.h"

#include <algorithm>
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

Solver::Solver(Game& game) : g_(game), trialFile_(std::string(kPostulationFile)) {
    // No stamp is ever this value, so every unit is looked at the first time.
    constexpr std::uint64_t never = ~std::uint64_t(0);
    hiddenQuiet_.fill(never);
    subsetQuiet_.fill(never);
}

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
        trialFile_.close();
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
    const Unit& unit = table[index];
    const int u = 9 * int(kind) + index;
    const std::uint64_t stamp = g_.board.unitStamp(u);
    if (stamp == subsetQuiet_[u]) {
        // The search would find nothing again; it would leave the pair (7, 8) collected.
        digitSeen_ = g_.board.presentMarks(unit[7].k) | g_.board.presentMarks(unit[8].k);
        digitCount_ = std::int16_t(countOf(digitSeen_));
        return kFalse;
    }
    const Truth result = findSubsets(unit);
    if (result == kFalse) subsetQuiet_[u] = stamp;
    return result;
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
    for (int at = g_.board.nextLoneCell(0); at >= 0; at = g_.board.nextLoneCell(at + 1)) {
        const int r = at / 9;
        const Cell cell = g_.units.rows[r][at % 9];
        const std::uint16_t marks = g_.board.presentMarks(cell.k);
        place(cell.mark(std::countr_zero(marks) + 1), SolverListener::Why::NakedSingle, UnitKind::Row, r);
        change = true;
    }
}

Truth Solver::digitPlaced(const Unit& unit, int digit) const {
    const unsigned bit = 1u << (digit - 1);
    for (const Cell cell : unit)
        if (g_.board.shownDigitBit(cell.k) & bit) return kTrue;
    return kFalse;
}

// Every unit in order, all 27 of them; the board keeps the answer up to date.
Truth Solver::checkBoard() const { return g_.board.consistent() ? kTrue : kFalse; }

// A unit is inconsistent when two of its solved cells show the same digit, when an
// unsolved cell has no mark left, or when a solved cell shows something that is not a
// digit 1..9 (only a file can make one).
Truth Solver::checkUnit(const Unit& unit) const {
    unsigned once = 0, twice = 0;
    bool bad = false;
    for (const Cell cell : unit) {
        const std::uint32_t word = g_.board.cellWord(cell.k);
        const unsigned shown = word >> Board::kShownShift & 0x1FF;
        twice |= once & shown;
        once |= shown;
        // A solved cell must show a digit; an unsolved one must keep a mark.
        bad |= (word >> Board::kSolvedShift) ? shown == 0 : (word >> Board::kPresentShift & 0x1FF) == 0;
    }
    return bad || twice != 0 ? kFalse : kTrue;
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

// The search tests every combination of two to five cells of the unit in depth-first
// order, each before the combinations that extend it, against the marks as they stand
// at that moment, and applies each one whose cells show as many digits as there are
// cells. A combination that qualifies but would remove nothing changes nothing, so only
// the ones that remove something matter, and nextSubset finds them one after the other
// without trying the 372 combinations.
Truth Solver::findSubsets(const Unit& unit) {
    std::uint16_t marks[9];
    const auto readMarks = [&] {
        for (int p = 0; p < 9; ++p) marks[p] = g_.board.presentMarks(unit[p].k);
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
    // Replayed only while no undo snapshot is written and nobody listens: then the order
    // in which the marks go makes no difference.
    const bool replayable = listener == nullptr && (g_.thinking != 0 || g_.postulating != 0);
    SearchOutcome& outcome = searchOutcomes_[((start.low ^ start.high) * 0xC2B2AE3D27D4EB4Full) >> (64 - 10)];
    if (replayable && outcome.before.low == start.low && outcome.before.high == start.high) {
        for (int p = 0; p < 9; ++p)
            for (unsigned gone = marks[p] & ~outcome.after[p]; gone; gone &= gone - 1)
                g_.toggleMark(unit[p].mark(std::countr_zero(gone) + 1));
        readMarks();
        digitSeen_ = std::uint16_t(marks[7] | marks[8]);
        digitCount_ = std::int16_t(countOf(digitSeen_));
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
        digitCount_ = std::int16_t(size);
        result |= eliminateSubset(unit, at[0], at[1], at[2], at[3], at[4]);
        readMarks();
        applied = cells;
    }
    if (result != kFalse && replayable) {
        outcome.before = start;
        std::copy(marks, marks + 9, outcome.after.begin());
    }
    // Leave the collection as the last combination, the pair (7, 8), left it.
    digitSeen_ = std::uint16_t(marks[7] | marks[8]);
    digitCount_ = std::int16_t(countOf(digitSeen_));
    return result;
}

namespace {

// Whether the combination `a` comes before `b` (both position sets, a ≠ b) in the
// search's depth-first order: lexicographic on their sorted positions, a combination
// before the ones that extend it. At the lowest position where they differ, the set
// holding it comes first unless the other set has nothing beyond it.
bool visitedBefore(unsigned a, unsigned b) {
    const int at = std::countr_zero(a ^ b);
    const unsigned beyond = ~((2u << at) - 1);
    return (a >> at & 1) ? (b & beyond) != 0 : (a & beyond) == 0;
}

// Every choice of `count` cells out of `from`, added to `cells`, handed on to `then`.
template <typename Then>
void choose(unsigned from, int count, unsigned cells, Then then) {
    for (unsigned pick = from;; pick = (pick - 1) & from) {
        if (countOf(pick) == count) then(cells | pick);
        if (pick == 0) break;
    }
}

// The core sets of one unit, searched depth-first, and the earliest padded combination.
struct SubsetSearch {
    const std::uint16_t* marks;
    const int* core;       // positions of the core cells
    int cores;
    const int* members;    // positions of the core cells with five marks or fewer
    const unsigned* memberMarks;
    int memberCount;
    unsigned empty, isolated, after;
    int empties, isolateds;
    unsigned best = 0;
    bool any = false;  // whether any combination at all would remove a mark

    void consider(unsigned cells) {
        if (visitedBefore(after, cells) && (best == 0 || visitedBefore(cells, best))) best = cells;
    }
    // Of the combinations that pad `cells` with the same numbers of empty and isolated
    // cells, the one that takes the lowest positions of each kind is visited first; only
    // when even that one comes too early are the others tried.
    void pad(unsigned cells, int size, int digits) {
        any = true;
        const int blanks = digits - size;
        for (int extra = std::max(0, 2 - digits); extra <= std::min(isolateds, kMaxSubset - digits); ++extra) {
            const unsigned first = cells | lowest(empty, blanks) | lowest(isolated, extra);
            if (visitedBefore(after, first))
                consider(first);
            else
                choose(empty, blanks, cells, [&](unsigned withBlanks) {
                    choose(isolated, extra, withBlanks, [&](unsigned c) { consider(c); });
                });
        }
    }
    static unsigned lowest(unsigned from, int count) {
        unsigned picked = 0;
        for (; count > 0; --count, from &= from - 1) picked |= from & (0u - from);
        return picked;
    }
    bool clearsSomething(unsigned cells, unsigned digits) const {
        for (int i = 0; i < cores; ++i)
            if (!(cells >> core[i] & 1) && (marks[core[i]] & digits)) return true;
        return false;
    }
    // Core sets of `size` + 1 cells and more that take the members from `next` on.
    template <int size>
    void from(int next, unsigned cells, unsigned digits) {
        constexpr int chosenSize = size + 1;
        for (int i = next; i < memberCount; ++i) {
            const unsigned d = digits | memberMarks[i];
            const int count = countOf(d);
            const int later = memberCount - i - 1;
            // Each further cell adds one cell and perhaps digits, and digits never go, so
            // too many digits for the cells that are left to come cannot be made up for.
            if (count > kMaxSubset || count - chosenSize - later > empties) continue;
            const unsigned chosen = cells | 1u << members[i];
            if (chosenSize <= count && count - chosenSize <= empties && count + isolateds >= 2 &&
                clearsSomething(chosen, d))
                pad(chosen, chosenSize, count);
            if constexpr (chosenSize < kMaxSubset)
                if (later > 0) from<chosenSize>(i + 1, chosen, d);
        }
    }
};

}  // namespace

// The first combination visited after `after` (a position set; 0 starts from the
// beginning) that qualifies as a naked subset and would remove a mark, as a position
// set; 0 when there is none. Two kinds of cell can only pad a combination:
//  - a cell without marks adds a cell and no digit;
//  - an "isolated" cell, whose single mark is a digit that no other cell of the unit
//    holds, adds one cell and one digit of its own, and no other cell can lose that
//    digit.
// So a combination removes something exactly when its other ("core") cells C, showing
// the digits N(C), are not empty, a core cell outside C holds a digit of N(C), and the
// padding makes the counts meet: |N(C)| − |C| cells without marks, and enough isolated
// cells to reach two cells but not more than five (|N(C)| + isolated ones). The core
// sets are few and are searched first; then each one's paddings give the candidates,
// of which the earliest in visiting order wins.
unsigned Solver::nextSubset(const std::uint16_t* marks, unsigned after, bool& any) const {
    unsigned once = 0, twice = 0;
    for (int p = 0; p < 9; ++p) {
        twice |= once & marks[p];
        once |= marks[p];
    }
    const unsigned unique = once & ~twice;
    unsigned empty = 0, isolated = 0;
    int core[9], members[9];
    unsigned memberMarks[9];
    int cores = 0, memberCount = 0;
    for (int p = 0; p < 9; ++p) {
        const unsigned m = marks[p];
        if (m == 0) {
            empty |= 1u << p;
        } else if ((m & (m - 1)) == 0 && (m & unique)) {
            isolated |= 1u << p;
        } else {
            core[cores++] = p;
            if (countOf(m) <= kMaxSubset) {
                memberMarks[memberCount] = m;
                members[memberCount++] = p;
            }
        }
    }
    if (cores < 2 || memberCount == 0) return 0;  // a lone core cell has no other core cell to clear

    SubsetSearch search{marks,   core,     cores, members, memberMarks, memberCount,
                        empty,   isolated, after, countOf(empty), countOf(isolated)};
    search.from<0>(0, 0, 0);
    any = search.any;
    return search.best;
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
    // Between two trials the board is mostly the same one, put back; encode it only when
    // it has changed.
    if (trialBytes_.empty() || g_.board.boardStamp() != trialBytesStamp_) {
        encodeSnapshot(g_.board, trialBytes_);
        trialBytesStamp_ = g_.board.boardStamp();
    }
    (void)trialFile_.write(trialBytes_);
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
