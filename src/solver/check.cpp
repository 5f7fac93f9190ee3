// SPDX-License-Identifier: GPL-3.0-or-later
// Check's verdict from exact solution counts, and its words.
#include "solver/check.h"

#include "solver/exactsolver.h"

#include <algorithm>
#include <bit>

namespace gw {
namespace {

// Bit d - 1 stands for digit d, so 0x1FF leaves a cell open to all nine.
constexpr std::uint16_t kAllDigits = 0x1FF;

// Counts come from searches capped at 2, so 2 here means "at least two".
Solutions solutionsOf(int count) { return count == 0 ? Solutions::None : count == 1 ? Solutions::One : Solutions::Several; }

// The unit lookups take a mark index; 9 * a is the first of cell a's nine marks.
bool sharesUnit(int a, int b) {
    return getRow(9 * a) == getRow(9 * b) || getColumn(9 * a) == getColumn(9 * b) ||
           getQuadrant(9 * a) == getQuadrant(9 * b);
}

// Whether the marks rule out only digits that a peer shows placed, which the placed
// digits rule out already: the count with marks is then the count without.
bool marksAddNothing(const CellDigits& placed, const CellDigits& withMarks) {
    // Only cells whose marks narrow them matter. If peers show 1 and 2, open becomes 0x1FC: marks
    // 3 to 9 pass, but a missing 3 that no peer shows makes the answer false.
    for (int k = 0; k < kCells; ++k) {
        if (withMarks[k] == placed[k]) continue;
        std::uint16_t open = kAllDigits;
        for (const Index peer : peersAndSelf(k))
            if (peer != k && std::has_single_bit(placed[peer])) open &= std::uint16_t(~placed[peer]);
        if ((withMarks[k] & open) != open) return false;
    }
    return true;
}

Words wordFor(Solutions s) {
    switch (s) {
    case Solutions::None: return {GW_WORDS("Check", "none")};
    case Solutions::One: return {GW_WORDS("Check", "one")};
    default: return {GW_WORDS("Check", "several")};
    }
}

}  // namespace

// Builds two masks per cell, one from the placed digits alone and one narrowed by the marks,
// counts solutions for each, then looks for the cause that fits the first count.
CheckReport checkPosition(const Board& board) {
    CheckReport report;
    CellDigits placed, withMarks;
    std::vector<Index> placedCells;  // in reading order
    for (int i = 0; i < kCells; ++i) {
        const Index k = cellAt(i / 9, i % 9);
        if (!board.solved(k)) {
            placed[k] = kAllDigits;
            // An unsolved cell with no marks left gets mask 0, which no digit can fill.
            withMarks[k] = board.presentMarks(k);
        } else if (const std::uint16_t digit = board.bigDigitBit(k)) {
            placed[k] = withMarks[k] = digit;
            placedCells.push_back(k);
        } else {
            // Both masks stay fully open, so an odd cell constrains neither count.
            placed[k] = withMarks[k] = kAllDigits;
            report.problems.push_back({CheckProblem::Kind::Odd, k});
        }
    }
    SolvedGrid solution{};
    // Two solutions are enough to tell one from several; the grid is used below only when it is
    // the sole solution.
    report.placed = solutionsOf(countSolutions(placed, 2, &solution));
    // Marks can only take solutions away, so none stays none, and the second search is skipped
    // when its result is already known.
    report.withMarks = report.placed == Solutions::None || marksAddNothing(placed, withMarks)
                           ? report.placed
                           : solutionsOf(countSolutions(withMarks, 2));

    if (report.placed == Solutions::One) {
        // The solution is unique here, so a single lost mark already leaves withMarks at None.
        for (int i = 0; i < kCells; ++i) {
            const Index k = cellAt(i / 9, i % 9);
            if (!board.solved(k) && !board.markPresent(markOf(k, solution[k])))
                report.problems.push_back({CheckProblem::Kind::Lost, k, -1, solution[k]});
        }
    } else if (report.placed == Solutions::None) {
        bool clash = false;
        // Starting b after a reports each pair once, earlier cell first; three equal digits in one
        // row give three clashes.
        for (std::size_t a = 0; a < placedCells.size(); ++a) {
            for (std::size_t b = a + 1; b < placedCells.size(); ++b) {
                const Index p = placedCells[a], q = placedCells[b];
                if (placed[p] == placed[q] && sharesUnit(p, q)) {
                    report.problems.push_back({CheckProblem::Kind::Clash, p, q, std::countr_zero(placed[p]) + 1});
                    clash = true;
                }
            }
        }
        // Suspects are tried only without a clash, since a clashing pair explains the failure by
        // itself. Each trial reopens one cell in a copy and stops at the first solution. If two
        // digits must both go, no suspect is found and the list may stay empty.
        for (std::size_t a = 0; a < placedCells.size() && !clash; ++a) {
            const Index k = placedCells[a];
            CellDigits without = placed;
            without[k] = kAllDigits;
            if (countSolutions(without, 1) > 0)
                report.problems.push_back({CheckProblem::Kind::Suspect, k, -1, std::countr_zero(placed[k]) + 1});
        }
    }
    // Stability keeps clashes that share a first cell in the order of their second cell.
    std::stable_sort(report.problems.begin(), report.problems.end(), [](const CheckProblem& a, const CheckProblem& b) {
        return readingIndex(a.cell) < readingIndex(b.cell);
    });
    return report;
}

std::vector<Words> checkWords(const CheckReport& report) {
    std::vector<Words> lines = {{GW_WORDS("Check", "solutions: %1"), {wordFor(report.placed)}},
                                {GW_WORDS("Check", "with marks: %1"), {wordFor(report.withMarks)}}};
    for (const CheckProblem& p : report.problems) {
        switch (p.kind) {
        case CheckProblem::Kind::Lost:
            lines.push_back({GW_WORDS("Check", "lost %1 %2"), {cellName(p.cell), std::to_string(p.digit)}});
            break;
        case CheckProblem::Kind::Clash:
            lines.push_back(
                {GW_WORDS("Check", "clash %1 %2 %3"), {cellName(p.cell), cellName(p.other), std::to_string(p.digit)}});
            break;
        case CheckProblem::Kind::Suspect:
            lines.push_back({GW_WORDS("Check", "suspect %1 %2"), {cellName(p.cell), std::to_string(p.digit)}});
            break;
        case CheckProblem::Kind::Odd: lines.push_back({GW_WORDS("Check", "odd %1"), {cellName(p.cell)}}); break;
        }
    }
    // The verdict rests on withMarks alone, so a board with an odd cell can still end in "ok".
    lines.push_back(report.ok() ? Words{GW_WORDS("Check", "ok"), {}} : Words{GW_WORDS("Check", "mistake"), {}});
    return lines;
}

std::string describeCheck(const CheckReport& report) {
    std::string out;
    for (const Words& line : checkWords(report)) out += line.english() + '\n';
    return out;
}

}  // namespace gw
