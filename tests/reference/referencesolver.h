// SPDX-License-Identifier: GPL-3.0-or-later
// A plain, literal rendering of Think, kept only to check the product's solver against
// and to time it by: every test reads the element texts afresh, every combination of a
// subset search is collected from scratch, and every trial restores the board by reading
// its snapshot file back.
#pragma once

#include "referenceform.h"

#include <array>
#include <cstdint>
#include <string>

namespace gwref {

class ReferenceSolver {
public:
    explicit ReferenceSolver(ReferenceForm& form) : f_(form) {}

    // The Think command: runs think and, on "Invalid", tells the user (counted here).
    std::string thinkCommand();

    std::string think();
    Truth digitPlaced(const Unit& unit, int digit) const;
    Truth checkBoard() const;
    Truth checkUnit(const Unit& unit) const;
    void collectCandidates(const Cell& cell);
    Truth eliminateSubset(const Unit& unit, Index p1, Index p2, Index p3, Index p4, Index p5);
    Truth findSubsets(const Unit& unit);
    Truth postulate(const Cell& cell);

    std::array<Truth, 9> digitSeen{};
    std::int16_t digitCount = 0;

    long postulateCalls = 0;
    long postulationWrites = 0;
    long postulationReads = 0;
    int messages = 0;  // "Something has gone horribly wrong" boxes shown

private:
    void newDigitSeen();
    void hiddenSingles(const UnitTable& table, Truth& change);
    void nakedSingles(Truth& change);
    Truth subsetOf(const Unit& unit, const std::array<int, 5>& positions, int size);
    void windDown();

    ReferenceForm& f_;
};

}  // namespace gwref
