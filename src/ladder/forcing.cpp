// SPDX-License-Identifier: GPL-3.0-or-later
// Forcing chains and nets: a candidate assumed, and its consequences followed.
//
// A forcing chain follows singles alone: a candidate whose consequences empty a cell or
// leave a digit no place in a unit is false; and when every candidate of a cell, or every
// place of a digit in a unit, leads to the same placement or removal, that one holds. A
// forcing net at nesting n follows singles and, inside, every forcing net of nesting
// n − 1: at nesting 1 a candidate whose assumption meets a contradiction by singles is
// taken out on the way, at nesting 2 one whose assumption meets one at nesting 1, and so
// on. Any candidate that no solution takes meets a contradiction at some nesting, so the
// net rung finishes every board with one solution.
#include "ladder/rungs.h"

#include <algorithm>
#include <string>

namespace gw::ladder {
namespace {

constexpr std::int16_t kNoCause = -1;

// What a trace keeps of a propagation: for each candidate placed or removed on the way,
// the candidate whose placement or removal brought it about, and when.
struct Trace {
    std::array<std::int16_t, kCandidateCount> cause;
    std::array<std::int16_t, kCandidateCount> when;
    std::int16_t clock = 0;
    int size = 0;  // placements and removals made
    Trace() {
        cause.fill(kNoCause);
        when.fill(-1);
    }
    void note(int c, int why) {
        if (when[c] >= 0) return;
        cause[c] = std::int16_t(why);
        when[c] = ++clock;
        ++size;
    }
};

// How a propagation ended in a contradiction: the cell left without candidates, or the
// unit and digit left without a place.
struct Contradiction {
    int cell = -1;
    int unit = -1;
    int digit = 0;
};

// The board as propagation wants it: each digit's open cells as a set.
struct Net {
    std::array<CellSet, 9> pos{};
    CellSet open;
    std::array<std::uint16_t, kUnitCount> placedIn{};  // digits placed, by unit
    std::array<std::uint8_t, kCellCount> value{};

    explicit Net(const Grid& grid) {
        for (int k = 0; k < kCellCount; ++k) {
            value[k] = grid.value[k];
            if (grid.placed(k)) {
                for (const std::uint8_t u : cellUnits()[k]) placedIn[u] |= bitOf(grid.value[k]);
                continue;
            }
            open.add(k);
            for (std::uint16_t b = grid.cand[k]; b; b &= b - 1) pos[std::countr_zero(b)].add(k);
        }
    }

    bool has(int k, int d) const { return pos[d - 1].has(k); }
    std::uint16_t candidates(int k) const {
        std::uint16_t bits = 0;
        for (int d = 0; d < 9; ++d)
            if (pos[d].has(k)) bits |= std::uint16_t(1u << d);
        return bits;
    }

    void assign(int k, int d, Trace* trace, int why) {
        const int c = candidate(k, d);
        if (trace) {
            trace->note(c, why);
            for (int e = 1; e <= 9; ++e)
                if (e != d && has(k, e)) trace->note(candidate(k, e), c);
            (pos[d - 1] & peerSet(k)).each([&](int p) { trace->note(candidate(p, d), c); });
        }
        value[k] = std::uint8_t(d);
        open.erase(k);
        for (CellSet& s : pos) s.erase(k);
        pos[d - 1] = pos[d - 1].minus(peerSet(k));
        for (const std::uint8_t u : cellUnits()[k]) placedIn[u] |= bitOf(d);
    }

    void eliminate(int k, int d) { pos[d - 1].erase(k); }

    // The removed candidate of `k` (of any digit) or of `d` in unit `u` noted last: the
    // link that forced a single.
    static int lastRemoved(const Trace& trace, const CellSet& cells, int digit) {
        int best = kNoCause, at = -1;
        cells.each([&](int k) {
            for (int d = 1; d <= 9; ++d) {
                if (digit != 0 && d != digit) continue;
                const int c = candidate(k, d);
                if (trace.when[c] > at) {
                    at = trace.when[c];
                    best = c;
                }
            }
        });
        return best;
    }

    // Singles until none is left; true on a contradiction, which `found` then describes.
    bool singles(Trace* trace, Contradiction* found) {
        for (;;) {
            bool changed = false;
            CellSet once, twice;
            for (const CellSet& s : pos) {
                twice = twice | (once & s);
                once = once | s;
            }
            const CellSet empty = open.minus(once);
            if (!empty.empty()) {
                if (found) *found = {empty.first(), -1, 0};
                return true;
            }
            const CellSet lone = once.minus(twice);
            if (!lone.empty()) {
                const int k = lone.first();
                int d = 1;
                while (!pos[d - 1].has(k)) ++d;
                CellSet cell;
                cell.add(k);
                assign(k, d, trace, trace ? lastRemoved(*trace, cell, 0) : kNoCause);
                continue;
            }
            for (int u = 0; u < kUnitCount && !changed; ++u)
                for (int d = 1; d <= 9; ++d) {
                    if (placedIn[u] & bitOf(d)) continue;
                    const CellSet where = pos[d - 1] & unitSet(u);
                    const int n = where.size();
                    if (n == 0) {
                        if (found) *found = {-1, u, d};
                        return true;
                    }
                    if (n == 1) {
                        const int k = where.first();
                        assign(k, d, trace, trace ? lastRemoved(*trace, unitSet(u), d) : kNoCause);
                        changed = true;
                        break;
                    }
                }
            if (!changed) return false;
        }
    }

    // Whether assuming candidate (k, d) meets a contradiction when followed at `depth`.
    bool refutes(int k, int d, int depth, const Context& context) const {
        Net trial = *this;
        trial.assign(k, d, nullptr, kNoCause);
        return trial.settle(depth, context);
    }

    // Propagation at a nesting: singles, and below them each candidate that a shallower
    // net refutes taken out, until nothing changes. True on a contradiction.
    bool settle(int depth, const Context& context) {
        if (singles(nullptr, nullptr)) return true;
        if (depth == 0) return false;
        for (bool changed = true; changed;) {
            changed = false;
            if (context.cancelled()) return false;
            // Cells with the fewest candidates first: their assumptions go furthest.
            for (int size = 2; size <= 9; ++size)
                for (int k = 0; k < kCellCount; ++k) {
                    if (!open.has(k)) continue;
                    const std::uint16_t cands = candidates(k);
                    if (digitCount(cands) != size) continue;
                    for (std::uint16_t b = cands; b; b &= b - 1) {
                        const int d = std::countr_zero(b) + 1;
                        if (!has(k, d) || !refutes(k, d, depth - 1, context)) continue;
                        eliminate(k, d);
                        if (singles(nullptr, nullptr)) return true;
                        changed = true;
                    }
                }
        }
        return false;
    }
};

// The candidates that some solution takes are never refuted: the targets are the others.
bool mayBeFalse(const Context& context, int k, int d) {
    return context.possible == nullptr || !((*context.possible)[k] & bitOf(d));
}

Words contradictionWords(const Contradiction& c) {
    if (c.cell >= 0) return {GW_WORDS("Ladder", "%1 has no candidate left"), {cellWords(c.cell)}};
    return {GW_WORDS("Ladder", "%1 has no place for %2"), {unitWords(c.unit), std::to_string(c.digit)}};
}

// The links from the assumption to the candidates that show the contradiction, traced
// back through the causes; a weak link leads from a placement to a removal, a strong
// one from a removal to the single it forces.
void traceLinks(const Trace& trace, std::vector<int> ends, Step& step) {
    std::vector<bool> seen(kCandidateCount, false);
    while (!ends.empty()) {
        const int c = ends.back();
        ends.pop_back();
        if (c < 0 || seen[c]) continue;
        seen[c] = true;
        const int from = trace.cause[c];
        if (from < 0) continue;
        step.links.push_back({from, c, false});
        ends.push_back(from);
    }
    std::reverse(step.links.begin(), step.links.end());
}

// The candidates that a contradiction leaves without support: a cell's removed
// candidates, or the removed places of a digit in a unit.
std::vector<int> contradictionEnds(const Trace& trace, const Contradiction& c) {
    std::vector<int> ends;
    if (c.cell >= 0) {
        for (int d = 1; d <= 9; ++d)
            if (trace.when[candidate(c.cell, d)] >= 0) ends.push_back(candidate(c.cell, d));
    } else {
        for (const std::uint8_t k : unitCells()[c.unit])
            if (trace.when[candidate(k, c.digit)] >= 0) ends.push_back(candidate(k, c.digit));
    }
    return ends;
}

// Marks the links strong or weak by what they lead to: a link into a placement is strong.
void classifyLinks(const std::vector<bool>& placed, Step& step) {
    for (Link& link : step.links) link.strong = placed[link.to];
}

// A contradiction by singles from assuming (k, d), traced; true when found.
bool contradictionBySingles(const Net& net, int k, int d, Step& step, int& size) {
    Net trial = net;
    Trace trace;
    Contradiction found;
    trial.assign(k, d, &trace, kNoCause);
    if (!trial.singles(&trace, &found)) return false;
    const int c = candidate(k, d);
    traceLinks(trace, contradictionEnds(trace, found), step);
    std::vector<bool> placed(kCandidateCount, false);
    for (int o = 0; o < kCellCount; ++o)
        if (trial.value[o] && !net.value[o]) placed[candidate(o, trial.value[o])] = true;
    classifyLinks(placed, step);
    step.remove = {c};
    step.marks = {c};
    step.cells = {k};
    if (found.cell >= 0) step.cells.push_back(found.cell);
    if (found.unit >= 0) step.units = {found.unit};
    step.words = eliminationWords({GW_WORDS("Ladder", "forcing chain: %1 leads to a contradiction (%2)"),
                                   {candidateWords(c), contradictionWords(found)}},
                                  step.remove);
    size = trace.size;
    return true;
}

double chainScore(int size) { return 8.0 + std::min(0.4, 0.1 * (size / 12)); }

// The branches of a cell or of a digit in a unit, each followed by singles: what holds
// in every branch that does not break holds. Answers the first placement, else the
// removals, common to every branch.
bool commonConsequence(const Net& net, const std::vector<int>& branches, Step& step, int& size) {
    std::array<std::uint8_t, kCellCount> agreed{};
    std::array<std::uint16_t, kCellCount> kept{};  // candidates still there in some branch
    bool any = false;
    size = 0;
    for (const int b : branches) {
        Net trial = net;
        Trace trace;
        trial.assign(cellOf(b), digitOf(b), &trace, kNoCause);
        if (trial.singles(&trace, nullptr)) continue;  // a branch that breaks counts for nothing
        size = std::max(size, trace.size);
        for (int k = 0; k < kCellCount; ++k) {
            if (!net.open.has(k)) continue;
            const std::uint8_t v = trial.value[k];
            kept[k] |= v ? bitOf(v) : trial.candidates(k);
            if (!any) agreed[k] = v;
            else if (agreed[k] != v) agreed[k] = 0;
        }
        any = true;
    }
    if (!any) return false;
    for (int k = 0; k < kCellCount; ++k)
        if (net.open.has(k) && agreed[k] && digitCount(net.candidates(k)) > 1) {
            step.place = {candidate(k, agreed[k])};
            return true;
        }
    for (int k = 0; k < kCellCount; ++k)
        for (std::uint16_t gone = std::uint16_t(net.candidates(k) & ~kept[k]); gone; gone &= gone - 1)
            step.remove.push_back(candidate(k, std::countr_zero(gone) + 1));
    return !step.remove.empty();
}

Words outcomeWords(const Step& step) {
    if (!step.place.empty()) return {GW_WORDS("Ladder", "places %1"), {candidateWords(step.place.front())}};
    return {GW_WORDS("Ladder", "removes %1"), {removalWords(step.remove)}};
}

}  // namespace

bool findForcingChain(const Grid& grid, const Context& context, Step& step) {
    const Net net(grid);
    int size = 0;
    // A candidate whose consequences break the board.
    for (int k = 0; k < kCellCount; ++k)
        for (std::uint16_t b = net.open.has(k) ? net.candidates(k) : 0; b; b &= b - 1) {
            const int d = std::countr_zero(b) + 1;
            if (!mayBeFalse(context, k, d)) continue;
            if (context.cancelled()) return false;
            step = Step{};
            if (contradictionBySingles(net, k, d, step, size)) {
                step.score = chainScore(size);
                return true;
            }
        }
    // Every candidate of a cell leads to the same consequence.
    for (int k = 0; k < kCellCount; ++k) {
        if (!net.open.has(k)) continue;
        const std::uint16_t cands = net.candidates(k);
        if (digitCount(cands) < 2 || digitCount(cands) > 3) continue;
        std::vector<int> branches;
        for (std::uint16_t b = cands; b; b &= b - 1) branches.push_back(candidate(k, std::countr_zero(b) + 1));
        step = Step{};
        if (!commonConsequence(net, branches, step, size)) continue;
        step.cells = {k};
        step.marks = branches;
        step.score = chainScore(size);
        step.words = {GW_WORDS("Ladder", "cell forcing chain: every candidate of %1 %2"), {cellWords(k), outcomeWords(step)}};
        return true;
    }
    // Every place of a digit in a unit leads to the same consequence.
    for (int u = 0; u < kUnitCount; ++u)
        for (int d = 1; d <= 9; ++d) {
            const CellSet where = net.pos[d - 1] & unitSet(u);
            if (where.size() < 2 || where.size() > 3) continue;
            std::vector<int> branches;
            where.each([&](int k) { branches.push_back(candidate(k, d)); });
            step = Step{};
            if (!commonConsequence(net, branches, step, size)) continue;
            step.units = {u};
            step.marks = branches;
            step.score = chainScore(size);
            step.words = {GW_WORDS("Ladder", "unit forcing chain: every place for %1 in %2 %3"),
                          {std::to_string(d), unitWords(u), outcomeWords(step)}};
            return true;
        }
    return false;
}

bool findForcingNet(const Grid& grid, const Context& context, Step& step) {
    const Net net(grid);
    // The shallowest nesting first; at each, the targets in reading order.
    for (int depth = 1; depth <= kCellCount; ++depth) {
        bool anyTarget = false;
        for (int k = 0; k < kCellCount; ++k)
            for (std::uint16_t b = net.open.has(k) ? net.candidates(k) : 0; b; b &= b - 1) {
                const int d = std::countr_zero(b) + 1;
                if (!mayBeFalse(context, k, d)) continue;
                anyTarget = true;
                if (context.cancelled()) return false;
                Net trial = net;
                Trace trace;
                trial.assign(k, d, &trace, kNoCause);
                if (!trial.settle(depth, context)) continue;
                const int c = candidate(k, d);
                step = Step{};
                step.remove = {c};
                step.marks = {c};
                step.cells = {k};
                step.score = std::min(12.0, 8.5 + 1.0 * (depth - 1) + std::min(0.5, 0.1 * (trace.size / 10)));
                step.words = eliminationWords(
                    {GW_WORDS("Ladder", "forcing net of depth %1: %2 leads to a contradiction"), {std::to_string(depth), candidateWords(c)}},
                    step.remove);
                return true;
            }
        if (!anyTarget) return false;
    }
    return false;
}

}  // namespace gw::ladder
