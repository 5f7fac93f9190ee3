// SPDX-License-Identifier: GPL-3.0-or-later
// The words that every finder shares: cells, digits, units and removals, said alike.
#include "ladder/step.h"

#include <algorithm>
#include <string>
#include <utility>

namespace gw::ladder {
namespace {

// Items one after the other, the last two joined by `last`: "3", "3 and 7", "2, 5 and 7".
Words joined(const std::vector<Words>& items, Sentence join, Sentence last) {
    if (items.empty()) return {};
    Words out = items.back();
    for (std::size_t i = items.size() - 1; i > 0; --i)
        out = {i == items.size() - 1 ? last : join, {items[i - 1], out}};
    return out;
}

// "r5c3", appended piece by piece: a chain of + that starts with a literal draws a false
// alarm from GCC 12 here (an overlapping copy).
std::string rowColumnName(int cell) {
    std::string name(1, 'r');
    name += std::to_string(rowOf(cell) + 1);
    name += 'c';
    name += std::to_string(columnOf(cell) + 1);
    return name;
}

}  // namespace

Words cellWords(int cell) { return Words(rowColumnName(cell)); }

Words cellListWords(const std::vector<int>& cells) {
    std::vector<Words> items;
    for (const int k : cells) items.push_back(cellWords(k));
    return joined(items, GW_WORDS("Think", "%1, %2"), GW_WORDS("Think", "%1, %2"));
}

Words digitListWords(std::uint16_t digits) {
    std::vector<Words> items;
    for (int d = 1; d <= 9; ++d)
        if ((digits >> (d - 1)) & 1) items.emplace_back(std::to_string(d));
    return joined(items, GW_WORDS("Think", "%1, %2"), GW_WORDS("Think", "%1 and %2"));
}

Words unitWords(int unit) {
    const std::string number = std::to_string(unit % 9 + 1);
    switch (unitType(unit)) {
    case UnitType::Row: return {GW_WORDS("Think", "row %1"), {number}};
    case UnitType::Column: return {GW_WORDS("Think", "column %1"), {number}};
    case UnitType::Box: break;
    }
    return {GW_WORDS("Think", "box %1"), {number}};
}

Words unitListWords(const std::vector<int>& units) {
    std::vector<Words> items;
    for (const int u : units) items.push_back(unitWords(u));
    return joined(items, GW_WORDS("Think", "%1, %2"), GW_WORDS("Think", "%1 and %2"));
}

Words removalWords(const std::vector<int>& removed) {
    // Cell by cell, each cell's digits together, and neighbouring cells that lose the
    // same digits named in one breath: "4 from r1c3, r5c7; 6 from r2c2".
    std::vector<Words> runs;
    std::vector<int> sameCells;
    std::uint16_t last = 0;
    const auto sayRun = [&] {
        if (last) runs.push_back({GW_WORDS("Think", "%1 from %2"), {digitListWords(last), cellListWords(sameCells)}});
        sameCells.clear();
    };
    for (std::size_t i = 0; i < removed.size();) {
        const int k = cellOf(removed[i]);
        std::uint16_t gone = 0;
        for (; i < removed.size() && cellOf(removed[i]) == k; ++i) gone |= bitOf(digitOf(removed[i]));
        if (gone != last) sayRun();
        last = gone;
        sameCells.push_back(k);
    }
    sayRun();
    return joined(runs, GW_WORDS("Think", "%1; %2"), GW_WORDS("Think", "%1; %2"));
}

Words eliminationWords(Words pattern, const std::vector<int>& removed) {
    return {GW_WORDS("Ladder", "%1: removes %2"), {std::move(pattern), removalWords(removed)}};
}

Words candidateWords(int cand) {
    std::string name = rowColumnName(cellOf(cand));
    name += '=';
    name += std::to_string(digitOf(cand));
    return Words(std::move(name));
}

void normalise(std::vector<int>& candidates) {
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
}

}  // namespace gw::ladder
