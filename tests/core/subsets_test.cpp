// SPDX-License-Identifier: GPL-3.0-or-later
// The fast subset search against the rule as stated, on units made to have many subsets:
// cells without marks, lone marks, and cells of up to five marks that make pairs to
// quintuples, among cells with more.
#include "solver/subsets.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>

namespace gw {
namespace {

// The combinations of two to five positions from `next` on that extend `cells`, in
// visiting order, each handed to `visit`.
template <typename Visit>
void visitFrom(int next, unsigned cells, int size, Visit& visit) {
    for (int p = next; p < 9; ++p) {
        const unsigned c = cells | 1u << p;
        if (size + 1 >= 2) visit(c);
        if (size + 1 < kMaxSubset) visitFrom(p + 1, c, size + 1, visit);
    }
}

// What nextSubset finds, found as the rule says: every combination tried in visiting
// order. Slow; the fast search must agree with it.
unsigned nextSubsetPlainly(const std::uint16_t* marks, unsigned after, bool& any) {
    unsigned best = 0;
    bool passed = after == 0;
    any = false;
    auto visit = [&](unsigned cells) {
        unsigned digits = 0, others = 0;
        for (int p = 0; p < 9; ++p) (cells >> p & 1 ? digits : others) |= marks[p];
        const bool removes = countOf(digits) == countOf(cells) && (others & digits) != 0;
        any |= removes;
        if (removes && passed && best == 0) best = cells;
        if (cells == after) passed = true;
    };
    visitFrom(0, 0, 0, visit);
    return best;
}

// Positions as "0 3 5", for messages.
std::string positions(unsigned cells) {
    std::string s;
    for (int p = 0; p < 9; ++p)
        if (cells >> p & 1) s += (s.empty() ? "" : " ") + std::to_string(p);
    return s.empty() ? "none" : s;
}

TEST(SubsetSearch, FindsWhatTheRuleFindsInVisitingOrder) {
    std::mt19937 rng(11);
    int units = 0, found = 0, large = 0;
    for (int n = 0; n < 8000; ++n) {
        // A few digits that the subset cells share, so that subsets of every size arise.
        const int size = 2 + int(rng() % 4);
        unsigned pool = 0;
        while (std::popcount(pool) < size) pool |= 1u << (rng() % 9);
        std::uint16_t marks[9];
        for (int p = 0; p < 9; ++p) {
            switch (rng() % 6) {
            case 0: marks[p] = 0; break;
            case 1: marks[p] = std::uint16_t(1u << (rng() % 9)); break;
            case 2: marks[p] = std::uint16_t(rng() & 0x1FF); break;
            default: marks[p] = std::uint16_t(pool & (rng() | rng())); break;
            }
        }
        ++units;
        // Every combination that the search applies in turn, each removing its digits from
        // the unit's other cells before the search goes on.
        unsigned after = 0;
        for (int step = 0; step < 200; ++step) {
            bool anyFast = false, anyPlain = false;
            const unsigned fast = nextSubset(marks, after, anyFast);
            const unsigned plain = nextSubsetPlainly(marks, after, anyPlain);
            std::string unit;
            for (const std::uint16_t m : marks) unit += std::to_string(m) + " ";
            ASSERT_EQ(positions(fast), positions(plain)) << "marks " << unit << "after " << positions(after);
            ASSERT_EQ(anyFast, anyPlain) << "marks " << unit;
            if (fast == 0) break;
            ++found;
            large += std::popcount(fast) >= 4;
            unsigned digits = 0;
            for (int p = 0; p < 9; ++p)
                if (fast >> p & 1) digits |= marks[p];
            for (int p = 0; p < 9; ++p)
                if (!(fast >> p & 1)) marks[p] = std::uint16_t(marks[p] & ~digits);
            after = fast;
        }
    }
    // The units are meant to hold subsets, large ones among them.
    EXPECT_GT(found, units / 2);
    EXPECT_GT(large, units / 50);
}

}  // namespace
}  // namespace gw
