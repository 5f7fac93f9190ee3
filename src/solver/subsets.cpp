// SPDX-License-Identifier: GPL-3.0-or-later
// The naked-subset search, fast: only the combinations that remove a mark are visited.
#include "solver/subsets.h"

#include <algorithm>
#include <bit>

namespace gw {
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
unsigned nextSubset(const std::uint16_t* marks, unsigned after, bool& any) {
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

}  // namespace gw
