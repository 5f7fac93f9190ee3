// SPDX-License-Identifier: GPL-3.0-or-later
// countSolutions: the band tables, built at compile time from the board's numbering, and
// the search of exactsearch.inc built twice on x86-64 (for processors with AVX2, BMI2 and
// POPCNT, and for any), the first chosen at run time where the processor has them. On
// Windows the wide build keeps to BMI2: there the compiler cannot be trusted to align
// the stack for spilled 32-byte vectors.
#include "solver/exactsolver.h"

#include <bit>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace gw {
namespace {

struct BandTables {
    std::uint32_t full = (std::uint32_t(1) << 27) - 1;
    std::uint8_t bandOf[kCells]{};  // by cell index
    std::uint8_t bitOf[kCells]{};
    std::uint8_t next[4] = {1, 2, 0, 1};  // next[b] and next[b + 1]: the other two bands
    std::uint32_t peers[27]{};            // by bit: the bits of the same band in its row, column or quadrant
    std::uint32_t column[9]{};            // by column: its three bits
    // By a row's nine bits: bit q for each of its quadrants that holds one of them.
    std::uint8_t quadrantsOfRow[512]{};
    // By a row's nine bits: the row when one bit is set, else 0.
    std::uint16_t lone[512]{};
    // By nine pairs (bit 3·row + quadrant): those pairs that take part in a pairing of the
    // band's three rows with its three quadrants made only of pairs given; 0 when none.
    std::uint16_t pairings[512]{};
    // By nine pairs: how many pairings they hold, the first of them, and the others.
    std::uint8_t pairingCount[512]{};
    std::uint16_t firstPairing[512]{};
    std::uint16_t otherPairings[512]{};
    // By nine pairs: those alone in their row and in their quadrant.
    std::uint16_t alone[512]{};
    // By nine pairs: the pairs that stay once each of them is the only one of its row
    // and of its quadrant.
    std::uint16_t confine[512]{};
    // By nine pairs: the cells where the rows and quadrants of the pairs meet.
    std::uint32_t cellsOfPairs[512]{};
};

constexpr BandTables makeBandTables() {
    BandTables t;
    for (int k = 0; k < kCells; ++k) {
        const int row = getRow(9 * k), col = getColumn(9 * k);
        t.bandOf[k] = std::uint8_t(row / 3);
        t.bitOf[k] = std::uint8_t(9 * (row % 3) + col);
    }
    // Peers from the board's own units, through the cells of the first band.
    for (int k = 0; k < kCells; ++k) {
        if (t.bandOf[k] != 0) continue;
        for (int j = 0; j < kCells; ++j)
            if (j != k && t.bandOf[j] == 0 &&
                (getRow(9 * j) == getRow(9 * k) || getColumn(9 * j) == getColumn(9 * k) ||
                 getQuadrant(9 * j) == getQuadrant(9 * k)))
                t.peers[t.bitOf[k]] |= std::uint32_t(1) << t.bitOf[j];
    }
    for (int c = 0; c < 9; ++c) t.column[c] = (std::uint32_t(1) | std::uint32_t(1) << 9 | std::uint32_t(1) << 18) << c;
    for (unsigned row = 0; row < 512; ++row) {
        for (int q = 0; q < 3; ++q)
            if (row >> (3 * q) & 7) t.quadrantsOfRow[row] |= std::uint8_t(1 << q);
        t.lone[row] = std::uint16_t(std::has_single_bit(row) ? row : 0);
    }
    constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (unsigned pairs = 0; pairs < 512; ++pairs) {
        for (const auto& order : kOrders) {
            unsigned pairing = 0;
            for (int r = 0; r < 3; ++r) pairing |= 1u << (3 * r + order[r]);
            if ((pairing & pairs) != pairing) continue;
            t.pairings[pairs] |= std::uint16_t(pairing);
            if (t.pairingCount[pairs]++ == 0)
                t.firstPairing[pairs] = std::uint16_t(pairing);
            else
                t.otherPairings[pairs] |= std::uint16_t(pairing);
        }
        t.confine[pairs] = 0x1FF;
        for (int r = 0; r < 3; ++r)
            for (int q = 0; q < 3; ++q) {
                if (!(pairs >> (3 * r + q) & 1)) continue;
                t.cellsOfPairs[pairs] |= std::uint32_t(7) << (9 * r + 3 * q);
                const unsigned line = 7u << (3 * r), quadrant = 0x49u << q, self = 1u << (3 * r + q);
                if ((pairs & line) == self && (pairs & quadrant) == self) t.alone[pairs] |= std::uint16_t(self);
                t.confine[pairs] &= std::uint16_t((~(line | quadrant) | self) & 0x1FF);
            }
    }
    return t;
}

constexpr BandTables kBand = makeBandTables();

namespace portable {
#include "solver/exactsearch.inc"
}  // namespace portable

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define GW_EXACT_WIDE 1
#pragma GCC push_options
#pragma GCC target("popcnt,lzcnt,bmi,bmi2,avx,avx2")
#define GW_EXACT_BMI2 1
#ifndef _WIN32
#define GW_EXACT_AVX2 1
#endif
namespace wide {
#include "solver/exactsearch.inc"
}  // namespace wide
#undef GW_EXACT_BMI2
#undef GW_EXACT_AVX2
#pragma GCC pop_options
#elif defined(__x86_64__) && defined(__clang__)
#define GW_EXACT_WIDE 1
#pragma clang attribute push(__attribute__((target("popcnt,lzcnt,bmi,bmi2,avx,avx2"))), apply_to = function)
#define GW_EXACT_BMI2 1
#ifndef _WIN32
#define GW_EXACT_AVX2 1
#endif
namespace wide {
#include "solver/exactsearch.inc"
}  // namespace wide
#undef GW_EXACT_BMI2
#undef GW_EXACT_AVX2
#pragma clang attribute pop
#endif

using Counter = int (*)(const CellDigits&, int, SolvedGrid*);

Counter chooseCounter() {
#ifdef GW_EXACT_WIDE
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt"))
        return wide::count;
#endif
    return portable::count;
}

}  // namespace

int countSolutions(const CellDigits& allowed, int limit, SolvedGrid* first) {
    static const Counter counter = chooseCounter();
    if (limit <= 0) return 0;
    return counter(allowed, limit, first);
}

int countSolutionsPortable(const CellDigits& allowed, int limit, SolvedGrid* first) {
    return limit <= 0 ? 0 : portable::count(allowed, limit, first);
}

}  // namespace gw
