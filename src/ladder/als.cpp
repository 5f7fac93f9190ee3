// SPDX-License-Identifier: GPL-3.0-or-later
// Almost locked sets: ALS-XZ and ALS-XY-Wing.
//
// An almost locked set is n cells of one unit holding n + 1 digits between them: lose
// any one digit and the rest are locked in its cells. Two of them share a restricted
// common digit X when every X of one sees every X of the other: X is then true in at most
// one of them, so the other is locked. For a digit Z that both hold besides X, one of
// the two takes Z, and a cell that sees all their Z cells loses it (ALS-XZ). With a third
// set C linked to A by X and to B by Y, A and B cannot both lack Z: C would lose X and Y
// together (ALS-XY-Wing).
#include "ladder/rungs.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace gw::ladder {
namespace {

constexpr int kMaxCells = 4;

// The number of digits in each set of digit bits, without a library call per count.
constexpr std::array<std::uint8_t, 512> kDigitCounts = [] {
    std::array<std::uint8_t, 512> t{};
    for (unsigned i = 1; i < 512; ++i) t[i] = std::uint8_t(t[i & (i - 1)] + 1);
    return t;
}();

struct Als {
    CellSet cells;
    std::uint16_t digits = 0;
    int unit = 0;
    int size = 0;
    std::array<CellSet, 10> where{};    // the set's cells holding each digit
    std::array<CellSet, 10> seesAll{};  // the cells that see all of those
};

// Every almost locked set of one to kMaxCells cells, smallest first, each once (a set
// inside a line and a box is taken from the first unit that holds it).
std::vector<Als> allSets(const Grid& grid) {
    std::vector<Als> out;
    for (int u = 0; u < kUnitCount; ++u) {
        std::array<int, 9> open{};
        int n = 0;
        for (const std::uint8_t k : unitCells()[u])
            if (!grid.placed(k)) open[n++] = k;
        // Each subset's size and digits from the subset without its lowest cell.
        std::array<std::uint16_t, 512> digitsOf{};
        std::array<std::uint8_t, 512> sizeOf{};
        for (unsigned mask = 1; mask < (1u << n); ++mask) {
            const unsigned low = unsigned(std::countr_zero(mask));
            digitsOf[mask] = std::uint16_t(digitsOf[mask & (mask - 1)] | grid.cand[open[low]]);
            sizeOf[mask] = std::uint8_t(sizeOf[mask & (mask - 1)] + 1);
            const int size = sizeOf[mask];
            const std::uint16_t digits = digitsOf[mask];
            if (size > kMaxCells || kDigitCounts[digits] != size + 1) continue;
            Als a;
            for (int i = 0; i < n; ++i)
                if ((mask >> i) & 1) a.cells.add(open[i]);
            bool earlier = false;
            for (int v = 0; v < u && !earlier; ++v) earlier = a.cells.minus(unitSet(v)).empty();
            if (earlier) continue;
            a.digits = digits;
            a.unit = u;
            a.size = size;
            for (std::uint16_t b = digits; b; b &= b - 1) {
                const int d = firstDigit(b);
                CellSet all{~std::uint64_t(0), (std::uint32_t(1) << 17) - 1};
                a.cells.each([&](int k) {
                    if (grid.cand[k] & bitOf(d)) {
                        a.where[d].add(k);
                        all = all & peerSet(k);
                    }
                });
                a.seesAll[d] = all;
            }
            out.push_back(a);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Als& x, const Als& y) { return x.size < y.size; });
    return out;
}

// The digits that are restricted commons of two disjoint sets.
std::uint16_t restrictedCommons(const Als& a, const Als& b) {
    std::uint16_t out = 0;
    for (std::uint16_t m = a.digits & b.digits; m; m &= m - 1) {
        const int d = firstDigit(m);
        if (b.where[d].minus(a.seesAll[d]).empty()) out |= bitOf(d);
    }
    return out;
}

// The Z candidates that see every Z of both sets.
void removalsOf(const Als& a, const Als& b, int z, const std::array<CellSet, 10>& where, std::vector<int>& out) {
    (a.seesAll[z] & b.seesAll[z] & where[z]).minus(a.cells | b.cells).each([&](int k) {
        out.push_back(candidate(k, z));
    });
}

std::vector<int> cellList(const CellSet& s) {
    std::vector<int> out;
    s.each([&](int k) { out.push_back(k); });
    return out;
}

Words setWords(const Als& a) {
    return {GW_WORDS("Ladder", "%1 (%2)"), {cellListWords(cellList(a.cells)), digitListWords(a.digits)}};
}

// The pattern on the board: the sets' cells and units; the removed digit's candidates
// in them as marks and the restricted commons' as other marks.
void show(const Grid& grid, const std::vector<const Als*>& sets, std::uint16_t zs, std::uint16_t xs, Step& step) {
    step.cells.clear();
    step.marks.clear();
    step.otherMarks.clear();
    step.units.clear();
    for (const Als* a : sets) {
        step.units.push_back(a->unit);
        a->cells.each([&](int k) {
            step.cells.push_back(k);
            for (std::uint16_t b = grid.cand[k]; b; b &= b - 1) {
                const int d = firstDigit(b);
                if (zs & bitOf(d)) step.marks.push_back(candidate(k, d));
                else if (xs & bitOf(d)) step.otherMarks.push_back(candidate(k, d));
            }
        });
    }
    normalise(step.cells);
    normalise(step.marks);
    normalise(step.otherMarks);
}

// Two restricted commons: one set takes the first and the other the second, so each is
// locked without one of them. Every other digit of a set lies in that set (a cell that
// sees all its places there loses it), and each of the two lies in one set or the other
// (a cell that sees all its places in both loses it).
bool doublyLinked(const Grid& grid, const Als& a, const Als& b, std::uint16_t rcc,
                  const std::array<CellSet, 10>& where, Step& step) {
    const int x1 = firstDigit(rcc);
    const int x2 = firstDigit(std::uint16_t(rcc & (rcc - 1)));
    const std::uint16_t linked = std::uint16_t(bitOf(x1) | bitOf(x2));
    const CellSet both = a.cells | b.cells;
    std::vector<int> removed;
    for (const Als* s : {&a, &b})
        for (std::uint16_t m = s->digits & ~linked; m; m &= m - 1) {
            const int d = firstDigit(m);
            (s->seesAll[d] & where[d]).minus(both).each([&](int k) { removed.push_back(candidate(k, d)); });
        }
    removalsOf(a, b, x1, where, removed);
    removalsOf(a, b, x2, where, removed);
    if (removed.empty()) return false;
    normalise(removed);
    step.technique = "als-xz";
    step.score = 7.0;
    step.remove = removed;
    show(grid, {&a, &b}, std::uint16_t((a.digits | b.digits) & ~linked), linked, step);
    step.words = eliminationWords({GW_WORDS("Ladder", "ALS-XZ, doubly linked: %1 and %2, restricted common digits %3"),
                                   {setWords(a), setWords(b), digitListWords(linked)}},
                                  removed);
    return true;
}

}  // namespace

bool findAlsXZ(const Grid& grid, const Context& context, Step& step) {
    const std::vector<Als> sets = allSets(grid);
    std::array<CellSet, 10> where{};
    for (int d = 1; d <= 9; ++d) where[d] = grid.cellsWith(d);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (context.cancelled()) return false;
        const Als& a = sets[i];
        for (std::size_t j = i + 1; j < sets.size(); ++j) {
            const Als& b = sets[j];
            if (kDigitCounts[a.digits & b.digits] < 2 || !(a.cells & b.cells).empty()) continue;
            const std::uint16_t rcc = restrictedCommons(a, b);
            if (rcc == 0) continue;
            if (rcc & (rcc - 1)) {
                if (doublyLinked(grid, a, b, rcc, where, step)) return true;
                continue;
            }
            const int x = firstDigit(rcc);
            std::vector<int> removed;
            std::uint16_t zs = 0;
            for (std::uint16_t m = a.digits & b.digits & ~bitOf(x); m; m &= m - 1) {
                const std::size_t before = removed.size();
                removalsOf(a, b, firstDigit(m), where, removed);
                if (removed.size() > before) zs |= bitOf(firstDigit(m));
            }
            if (removed.empty()) continue;
            normalise(removed);
            step.technique = "als-xz";
            step.score = 7.0;
            step.remove = removed;
            show(grid, {&a, &b}, zs, bitOf(x), step);
            step.words = eliminationWords({GW_WORDS("Ladder", "ALS-XZ: %1 and %2, restricted common digit %3, common digit %4"),
                                           {setWords(a), setWords(b), std::to_string(x), digitListWords(zs)}},
                                          removed);
            return true;
        }
    }
    return false;
}

bool findAlsXYWing(const Grid& grid, const Context& context, Step& step) {
    const std::vector<Als> sets = allSets(grid);
    std::array<CellSet, 10> where{};
    for (int d = 1; d <= 9; ++d) where[d] = grid.cellsWith(d);
    struct Partner {
        std::size_t index;
        std::uint16_t rcc;
    };
    std::vector<Partner> partners;
    for (std::size_t c = 0; c < sets.size(); ++c) {
        if (context.cancelled()) return false;
        const Als& hub = sets[c];
        partners.clear();
        for (std::size_t i = 0; i < sets.size(); ++i) {
            if (i == c || !(sets[i].cells & hub.cells).empty()) continue;
            const std::uint16_t rcc = restrictedCommons(hub, sets[i]);
            if (rcc) partners.push_back({i, rcc});
        }
        for (std::size_t p = 0; p < partners.size(); ++p)
            for (std::size_t q = p + 1; q < partners.size(); ++q) {
                const Als& a = sets[partners[p].index];
                const Als& b = sets[partners[q].index];
                if (!(a.cells & b.cells).empty()) continue;
                for (std::uint16_t m = a.digits & b.digits; m; m &= m - 1) {
                    const int z = firstDigit(m);
                    // X links A to the hub and Y links B, both other than Z and each other.
                    int x = 0, y = 0;
                    for (std::uint16_t xm = partners[p].rcc & ~bitOf(z); xm && !y; xm &= xm - 1)
                        for (std::uint16_t ym = partners[q].rcc & ~bitOf(z); ym && !y; ym &= ym - 1)
                            if (firstDigit(xm) != firstDigit(ym)) x = firstDigit(xm), y = firstDigit(ym);
                    if (!y) continue;
                    std::vector<int> removed;
                    removalsOf(a, b, z, where, removed);
                    if (removed.empty()) continue;
                    normalise(removed);
                    step.technique = "als-xy-wing";
                    step.score = 7.5;
                    step.remove = removed;
                    show(grid, {&a, &b, &hub}, bitOf(z), std::uint16_t(bitOf(x) | bitOf(y)), step);
                    step.words = eliminationWords(
                        {GW_WORDS("Ladder", "ALS-XY-Wing: %1 and %2 joined by %3, restricted common digits %4 and %5, common digit %6"),
                         {setWords(a), setWords(b), setWords(hub), std::to_string(x), std::to_string(y), std::to_string(z)}},
                        removed);
                    return true;
                }
            }
    }
    return false;
}

}  // namespace gw::ladder
