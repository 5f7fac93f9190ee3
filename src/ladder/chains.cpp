// SPDX-License-Identifier: GPL-3.0-or-later
// Chains: X-Chains, XY-Chains and alternating inference chains with grouped nodes.
//
// All three walk one graph of nodes, each a candidate or (for the AIC) a group: a
// digit's candidates in one box that lie in one row or column segment of it. A strong
// link says one of its two nodes is true (a unit holds the digit only in them, or a
// cell holds only their two digits); a weak link says they are not both true (the same
// digit in cells that see each other, or two digits of one cell). A chain starts with
// its first node false and alternates strong and weak links, so its last node is true
// whenever its first is false: one of its two ends is true, and whatever is weakly linked
// to both ends goes. A chain that comes back to its start as true proves the start.
//
// Each start is walked breadth first, so the chain found is the shortest from it, and a
// later start only looks for shorter ones: the first step is the shortest chain.
#include "ladder/rungs.h"

#include <algorithm>
#include <span>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace gw::ladder {
namespace {

enum class Kind { X, XY, Aic };

constexpr int kMaxLinks = 15;
// One link between two ends is locked candidates or a pair, the easier rungs' business.
constexpr int kMinLinks = 3;

struct Node {
    int digit = 0;
    CellSet cells;
    CellSet seesAll;  // the cells that see every cell of the node
    int first = 0;    // the node's first candidate, where its links are drawn from
    bool group = false;
};

struct Graph {
    std::vector<Node> nodes;
    std::vector<std::vector<int>> strong;
    // Weak links in one array, node by node: node n's are weak[weakStart[n]] up to
    // weak[weakStart[n + 1]].
    std::vector<int> weak;
    std::vector<int> weakStart;
    std::array<CellSet, 10> where;  // each digit's open cells
};

void addOnce(std::vector<int>& list, int n) {
    if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
}

bool twoOrMore(const CellSet& s) {
    CellSet rest = s;
    if (rest.empty()) return false;
    rest.erase(rest.first());
    return !rest.empty();
}

CellSet seesAllOf(const CellSet& cells) {
    CellSet all{~std::uint64_t(0), (std::uint32_t(1) << 17) - 1};
    cells.each([&](int k) { all = all & peerSet(k); });
    return all;
}

Graph build(const Grid& grid, Kind kind) {
    Graph g;
    for (int d = 1; d <= 9; ++d) g.where[d] = grid.cellsWith(d);
    std::array<std::vector<int>, 10> groups;
    std::array<int, kCandidateCount> single{};
    single.fill(-1);
    for (int k = 0; k < kCellCount; ++k) {
        if (grid.placed(k)) continue;
        if (kind == Kind::XY && digitCount(grid.cand[k]) != 2) continue;
        for (std::uint16_t b = grid.cand[k]; b; b &= b - 1) {
            Node n;
            n.digit = firstDigit(b);
            n.cells.add(k);
            n.seesAll = peerSet(k);
            n.first = candidate(k, n.digit);
            single[n.first] = int(g.nodes.size());
            g.nodes.push_back(n);
        }
    }
    if (kind == Kind::Aic)
        for (int d = 1; d <= 9; ++d)
            for (int box = 18; box < 27; ++box) {
                const CellSet inBox = g.where[d] & unitSet(box);
                if (!twoOrMore(inBox)) continue;
                const int corner = unitCells()[box][0];
                for (int i = 0; i < 3; ++i)
                    for (const int line : {rowOf(corner) + i, 9 + columnOf(corner) + i}) {
                        const CellSet segment = inBox & unitSet(line);
                        if (!twoOrMore(segment)) continue;
                        Node n;
                        n.digit = d;
                        n.cells = segment;
                        n.seesAll = seesAllOf(segment);
                        n.first = candidate(segment.first(), d);
                        n.group = true;
                        groups[d].push_back(int(g.nodes.size()));
                        g.nodes.push_back(n);
                    }
            }
    const int count = int(g.nodes.size());
    g.strong.resize(std::size_t(count));
    g.weakStart.reserve(std::size_t(count) + 1);
    g.weak.reserve(std::size_t(count) * 16);
    const auto link = [&](int a, int b) {
        addOnce(g.strong[std::size_t(a)], b);
        addOnce(g.strong[std::size_t(b)], a);
    };

    // Strong links of a digit in a unit: two disjoint nodes inside the unit that hold
    // all its places for the digit between them.
    if (kind != Kind::XY)
        for (int u = 0; u < kUnitCount; ++u)
            for (int d = 1; d <= 9; ++d) {
                const CellSet places = g.where[d] & unitSet(u);
                if (!twoOrMore(places)) continue;
                CellSet rest = places;
                rest.erase(places.first());
                if (!twoOrMore(rest)) {
                    link(single[candidate(places.first(), d)], single[candidate(rest.first(), d)]);
                    continue;
                }
                // Three or more places: a group and what it leaves, when that is a
                // single or another group.
                std::vector<int> inside;
                for (const int n : groups[d])
                    if (g.nodes[n].cells.minus(unitSet(u)).empty()) inside.push_back(n);
                for (std::size_t i = 0; i < inside.size(); ++i) {
                    const CellSet left = places.minus(g.nodes[inside[i]].cells);
                    if (left.empty()) continue;
                    CellSet beyond = left;
                    beyond.erase(left.first());
                    if (beyond.empty()) {
                        link(inside[i], single[candidate(left.first(), d)]);
                        continue;
                    }
                    for (std::size_t j = i + 1; j < inside.size(); ++j)
                        if (g.nodes[inside[j]].cells == left) link(inside[i], inside[j]);
                }
            }
    // Strong links of a cell with two candidates.
    if (kind != Kind::X)
        for (int k = 0; k < kCellCount; ++k) {
            if (grid.placed(k) || digitCount(grid.cand[k]) != 2) continue;
            const int d1 = firstDigit(grid.cand[k]);
            const int d2 = firstDigit(std::uint16_t(grid.cand[k] & (grid.cand[k] - 1)));
            link(single[candidate(k, d1)], single[candidate(k, d2)]);
        }
    // Weak links: the same digit in nodes that see each other whole, and (for the AIC)
    // two digits of one cell.
    for (int n = 0; n < count; ++n) {
        const Node& node = g.nodes[std::size_t(n)];
        std::vector<int>& weak = g.weak;
        g.weakStart.push_back(int(weak.size()));
        (node.seesAll & g.where[node.digit]).each([&](int k) {
            const int m = single[candidate(k, node.digit)];
            if (m >= 0) weak.push_back(m);
        });
        for (const int m : groups[node.digit])
            if (g.nodes[std::size_t(m)].cells.minus(node.seesAll).empty()) weak.push_back(m);
        if (kind == Kind::Aic && !node.group) {
            const int k = node.cells.first();
            for (std::uint16_t b = grid.cand[k]; b; b &= b - 1) {
                const int d = firstDigit(b);
                if (d != node.digit) weak.push_back(single[candidate(k, d)]);
            }
        }
    }
    g.weakStart.push_back(int(g.weak.size()));
    return g;
}

// What sees both ends: the candidates weakly linked to each of them.
std::vector<int> eliminations(const Grid& grid, const Graph& g, const Node& s, const Node& e) {
    std::vector<int> out;
    if (s.digit == e.digit) {
        (s.seesAll & e.seesAll & g.where[s.digit]).each([&](int k) { out.push_back(candidate(k, s.digit)); });
        return out;
    }
    const int ks = s.cells.first(), ke = e.cells.first();
    if (!s.group && !e.group && ks == ke) {
        for (std::uint16_t b = grid.cand[ks]; b; b &= b - 1) {
            const int d = firstDigit(b);
            if (d != s.digit && d != e.digit) out.push_back(candidate(ks, d));
        }
        return out;
    }
    if (!s.group && e.seesAll.has(ks) && grid.has(ks, e.digit)) out.push_back(candidate(ks, e.digit));
    if (!e.group && s.seesAll.has(ke) && grid.has(ke, s.digit)) out.push_back(candidate(ke, s.digit));
    normalise(out);
    return out;
}

std::string nodeName(const Node& n) {
    std::string rows, columns;
    n.cells.each([&](int k) {
        const char r = char('1' + rowOf(k)), c = char('1' + columnOf(k));
        if (rows.find(r) == std::string::npos) rows += r;
        if (columns.find(c) == std::string::npos) columns += c;
    });
    std::string out = "(";
    out += char('0' + n.digit);
    out += ")r";
    out += rows;
    out += 'c';
    out += columns;
    return out;
}

struct Found {
    std::vector<int> path;  // nodes from the start (false) to the end (true)
    std::vector<int> remove;
    bool proves = false;  // the chain comes back to its start as true
    bool loop = false;    // the end is weakly linked to the start: a continuous loop
};

// Whether two nodes are weakly linked as the kind of chain takes links.
bool weaklyLinked(Kind kind, const Node& a, const Node& b) {
    if (a.digit == b.digit) return b.cells.minus(a.seesAll).empty();
    return kind == Kind::Aic && !a.group && !b.group && a.cells == b.cells;
}

// The shortest chain from each start, keeping the shortest of all (the first of equals).
bool search(const Grid& grid, const Context& context, const Graph& g, Kind kind, Found& best) {
    const int count = int(g.nodes.size());
    std::vector<int> parent(std::size_t(2 * count));
    std::vector<int> seen(std::size_t(2 * count), -1);
    std::vector<int> layer, next;
    int bestLength = kMaxLinks + 1;
    for (int s = 0; s < count; ++s) {
        if (g.strong[s].empty()) continue;
        if (context.cancelled()) return false;
        // State 2n is node n false, 2n + 1 node n true; `seen` holds the start that
        // last reached a state.
        layer.assign(1, 2 * s);
        seen[std::size_t(2 * s)] = s;
        parent[std::size_t(2 * s)] = -1;
        bool done = false;
        for (int length = 1; length < bestLength && !layer.empty() && !done; ++length) {
            next.clear();
            for (const int state : layer) {
                const int n = state / 2;
                const bool on = state & 1;
                const int* first = on ? g.weak.data() + g.weakStart[std::size_t(n)] : g.strong[std::size_t(n)].data();
                const int* last = on ? g.weak.data() + g.weakStart[std::size_t(n) + 1]
                                    : g.strong[std::size_t(n)].data() + g.strong[std::size_t(n)].size();
                for (const int m : std::span<const int>(first, last)) {
                    const int to = 2 * m + (on ? 0 : 1);
                    if (seen[std::size_t(to)] == s) continue;
                    seen[std::size_t(to)] = s;
                    parent[std::size_t(to)] = state;
                    next.push_back(to);
                    if (on || length < kMinLinks) continue;
                    // A true end that removes something or proves the start; the path
                    // must pass each node once.
                    Found f;
                    if (m == s) {
                        if (g.nodes[s].group) continue;
                        f.proves = true;
                    } else {
                        f.loop = weaklyLinked(kind, g.nodes[m], g.nodes[s]);
                        if (!f.loop && kind != Kind::Aic && g.nodes[m].digit != g.nodes[s].digit) continue;
                        f.remove = eliminations(grid, g, g.nodes[s], g.nodes[m]);
                        if (f.remove.empty() && !f.loop) continue;
                    }
                    std::vector<int> path;
                    for (int at = to; at >= 0; at = parent[std::size_t(at)]) path.push_back(at / 2);
                    std::reverse(path.begin(), path.end());
                    std::vector<int> sorted(path.begin() + (m == s ? 1 : 0), path.end());
                    std::sort(sorted.begin(), sorted.end());
                    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) continue;
                    // Around a continuous loop each link holds exactly one true node
                    // (both ways round the loop the links alternate), so whatever is
                    // weakly linked to both nodes of any of its links goes.
                    if (f.loop) {
                        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
                            const std::vector<int> more =
                                eliminations(grid, g, g.nodes[std::size_t(path[i])], g.nodes[std::size_t(path[i + 1])]);
                            f.remove.insert(f.remove.end(), more.begin(), more.end());
                        }
                        normalise(f.remove);
                    }
                    // A chain that removes one of its own nodes is sound but reads as
                    // nonsense; leave that removal to a chain of its own.
                    std::erase_if(f.remove, [&](int c) {
                        return std::any_of(path.begin(), path.end(), [&](int p) {
                            return g.nodes[p].digit == digitOf(c) && g.nodes[p].cells.has(cellOf(c));
                        });
                    });
                    if (!f.proves && f.remove.empty()) continue;
                    f.path = std::move(path);
                    best = std::move(f);
                    bestLength = length;
                    done = true;
                    break;
                }
                if (done) break;
            }
            layer.swap(next);
        }
    }
    return bestLength <= kMaxLinks;
}

bool findChain(const Grid& grid, const Context& context, Step& step, Kind kind) {
    const Graph g = build(grid, kind);
    Found f;
    if (!search(grid, context, g, kind, f)) return false;

    const int links = int(f.path.size()) - (f.loop ? 0 : 1);
    bool grouped = false;
    std::string chain;
    step.cells.clear();
    step.marks.clear();
    step.otherMarks.clear();
    step.links.clear();
    for (std::size_t i = 0; i < f.path.size(); ++i) {
        const Node& n = g.nodes[f.path[i]];
        grouped = grouped || n.group;
        if (i > 0) {
            const bool strong = i % 2 == 1;
            chain += strong ? '=' : '-';
            step.links.push_back({g.nodes[f.path[i - 1]].first, n.first, strong});
        }
        chain += nodeName(n);
        const bool on = i % 2 == 1;
        n.cells.each([&](int k) {
            step.cells.push_back(k);
            (on ? step.marks : step.otherMarks).push_back(candidate(k, n.digit));
        });
    }
    if (f.proves) step.marks.push_back(g.nodes[f.path[0]].first);
    if (f.loop) {
        chain += '-';
        chain += nodeName(g.nodes[f.path[0]]);
        step.links.push_back({g.nodes[f.path.back()].first, g.nodes[f.path[0]].first, false});
    }
    normalise(step.cells);
    normalise(step.marks);
    normalise(step.otherMarks);

    double base = 6.0, cap = 6.6;
    if (kind == Kind::XY) base = 6.2, cap = 6.8;
    if (kind == Kind::Aic) base = 6.5, cap = 7.2;
    double score = base + 0.1 * double(std::max(0, links - 4) / 2) + (grouped ? 0.1 : 0.0);
    score = std::min(score, cap);
    step.score = std::round(score * 10) / 10;
    step.technique = kind == Kind::X ? "x-chain" : kind == Kind::XY ? "xy-chain" : "aic";

    Words pattern;
    if (kind == Kind::X) {
        pattern = Words::counted(GW_COUNTED("Ladder", "X-Chain on %1: %2 (%n links)", "X-Chain on %1: %2 (%n link)"), links);
        pattern.args = {std::to_string(g.nodes[f.path[0]].digit), chain};
    } else if (kind == Kind::XY) {
        pattern = Words::counted(GW_COUNTED("Ladder", "XY-Chain: %1 (%n links)", "XY-Chain: %1 (%n link)"), links);
        pattern.args = {chain};
    } else if (grouped) {
        pattern = Words::counted(GW_COUNTED("Ladder", "grouped alternating inference chain: %1 (%n links)",
                                            "grouped alternating inference chain: %1 (%n link)"),
                                 links);
        pattern.args = {chain};
    } else {
        pattern = Words::counted(GW_COUNTED("Ladder", "alternating inference chain: %1 (%n links)",
                                            "alternating inference chain: %1 (%n link)"),
                                 links);
        pattern.args = {chain};
    }

    step.place.clear();
    step.remove.clear();
    if (f.proves) {
        const int c = g.nodes[f.path[0]].first;
        step.place = {c};
        step.words = {GW_WORDS("Ladder", "%1: if %2 were false, the chain would make it true, so %2 is true"),
                      {pattern, candidateWords(c)}};
    } else {
        step.remove = f.remove;
        if (f.loop) pattern = {GW_WORDS("Ladder", "%1, a continuous loop"), {pattern}};
        step.words = eliminationWords(pattern, step.remove);
    }
    return true;
}

}  // namespace

bool findXChain(const Grid& grid, const Context& context, Step& step) { return findChain(grid, context, step, Kind::X); }
bool findXYChain(const Grid& grid, const Context& context, Step& step) { return findChain(grid, context, step, Kind::XY); }
bool findAIC(const Grid& grid, const Context& context, Step& step) { return findChain(grid, context, step, Kind::Aic); }

}  // namespace gw::ladder
