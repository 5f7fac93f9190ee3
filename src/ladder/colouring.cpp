// SPDX-License-Identifier: GPL-3.0-or-later
// Simple colours: the two colours of a digit's conjugate pairs. Where a unit holds a
// digit in only two cells, one of them takes it and the other does not; a cluster of
// such pairs falls into two colours, one wholly true and the other wholly false. Two
// cells of one colour that see each other make that colour the false one (a wrap); a
// cell that sees both colours loses the digit either way (a trap).
#include "ladder/rungs.h"

#include <array>
#include <string>
#include <vector>

namespace gw::ladder {
namespace {

struct Pair {
    int a = 0;
    int b = 0;
};

// The conjugate pairs of a digit, unit by unit, each pair once.
std::vector<Pair> conjugatePairs(const Grid& grid, int digit) {
    std::vector<Pair> pairs;
    for (int u = 0; u < kUnitCount; ++u) {
        const CellSet where = grid.cellsWith(digit, u);
        if (where.size() != 2) continue;
        Pair p;
        p.a = where.first();
        CellSet rest = where;
        rest.erase(p.a);
        p.b = rest.first();
        bool again = false;
        for (const Pair& q : pairs) again = again || (q.a == p.a && q.b == p.b);
        if (!again) pairs.push_back(p);
    }
    return pairs;
}

void fill(int digit, const std::array<CellSet, 2>& colour, const std::vector<Pair>& pairs,
          const CellSet& cluster, Step& step) {
    step.technique = "simple-colours";
    step.score = 5.7;
    step.cells.clear();
    step.marks.clear();
    step.otherMarks.clear();
    step.links.clear();
    cluster.each([&](int k) { step.cells.push_back(k); });
    colour[0].each([&](int k) { step.marks.push_back(candidate(k, digit)); });
    colour[1].each([&](int k) { step.otherMarks.push_back(candidate(k, digit)); });
    for (const Pair& p : pairs)
        if (cluster.has(p.a)) step.links.push_back({candidate(p.a, digit), candidate(p.b, digit), true});
}

}  // namespace

bool findSimpleColours(const Grid& grid, const Context& context, Step& step) {
    for (int d = 1; d <= 9; ++d) {
        if (context.cancelled()) return false;
        const std::vector<Pair> pairs = conjugatePairs(grid, d);
        if (pairs.size() < 2) continue;
        CellSet done;
        for (const Pair& seed : pairs) {
            if (done.has(seed.a)) continue;
            // Colour the seed's cluster, breadth first; a pair whose cells would share a
            // colour means the board has no solution, and the cluster is left alone.
            std::array<int, kCellCount> colourOf{};
            colourOf.fill(-1);
            std::array<CellSet, 2> colour;
            CellSet cluster;
            std::vector<int> queue = {seed.a};
            colourOf[seed.a] = 0;
            bool clash = false;
            for (std::size_t i = 0; i < queue.size(); ++i) {
                const int k = queue[i];
                cluster.add(k);
                colour[colourOf[k]].add(k);
                for (const Pair& p : pairs) {
                    const int other = p.a == k ? p.b : p.b == k ? p.a : -1;
                    if (other < 0) continue;
                    if (colourOf[other] < 0) {
                        colourOf[other] = 1 - colourOf[k];
                        queue.push_back(other);
                    } else if (colourOf[other] == colourOf[k]) {
                        clash = true;
                    }
                }
            }
            done = done | cluster;
            if (clash || cluster.size() < 3) continue;

            // A wrap: two cells of one colour that see each other.
            for (int c = 0; c < 2; ++c) {
                int first = -1, second = -1;
                colour[c].each([&](int k) {
                    if (first >= 0) return;
                    const CellSet seen = peerSet(k) & colour[c];
                    if (!seen.empty()) {
                        first = k;
                        second = seen.first();
                    }
                });
                if (first < 0) continue;
                step.remove.clear();
                colour[c].each([&](int k) { step.remove.push_back(candidate(k, d)); });
                fill(d, {colour[c], colour[1 - c]}, pairs, cluster, step);
                step.words = eliminationWords(
                    {GW_WORDS("Ladder", "simple colours on %1: %2 share a colour and see each other, so that colour is false"),
                     {std::to_string(d), cellListWords({first, second})}},
                    step.remove);
                return true;
            }

            // A trap: an uncoloured cell that sees both colours.
            step.remove.clear();
            grid.cellsWith(d).minus(cluster).each([&](int k) {
                if (!(peerSet(k) & colour[0]).empty() && !(peerSet(k) & colour[1]).empty())
                    step.remove.push_back(candidate(k, d));
            });
            if (step.remove.empty()) continue;
            fill(d, colour, pairs, cluster, step);
            std::vector<int> one, other;
            colour[0].each([&](int k) { one.push_back(k); });
            colour[1].each([&](int k) { other.push_back(k); });
            step.words = eliminationWords({GW_WORDS("Ladder", "simple colours on %1: %2 against %3; a cell that sees both colours loses %1"),
                                           {std::to_string(d), cellListWords(one), cellListWords(other)}},
                                          step.remove);
            return true;
        }
    }
    return false;
}

}  // namespace gw::ladder
