// SPDX-License-Identifier: GPL-3.0-or-later
// The words for Think's steps.
#include "solver/explainer.h"

#include <bit>
#include <ostream>

namespace gw {
namespace {

std::string unitName(UnitKind kind, int unit) {
    const char* word = kind == UnitKind::Row ? "row " : kind == UnitKind::Column ? "column " : "box ";
    return word + std::to_string(unit + 1);
}

// "3", "3 and 7", "2, 5 and 7".
std::string digitList(std::uint16_t digits) {
    std::string out;
    const int count = std::popcount(digits);
    int n = 0;
    for (int d = 1; d <= 9; ++d) {
        if (!((digits >> (d - 1)) & 1)) continue;
        if (n > 0) out += n == count - 1 ? " and " : ", ";
        out += char('0' + d);
        ++n;
    }
    return out;
}

constexpr const char* kSubsetNames[] = {"", "", "pair", "triple", "quadruple", "quintuple"};

// What is wrong with one unit, in the order its cells are checked; empty when nothing is.
std::string unitFault(const Board& board, const Unit& unit, const std::string& name) {
    Index holder[9] = {};
    unsigned seen = 0;
    for (const Cell cell : unit) {
        if (board.bigVisible(cell.k)) {
            const std::string_view text = board.bigText(cell.k);
            if (text.size() != 1 || text[0] < '1' || text[0] > '9')
                return name + ": " + cellName(cell.k) + " shows " +
                       (text.empty() ? std::string("nothing") : "'" + std::string(text) + "'") + ", not a digit";
            const int d = text[0] - '0';
            if (seen & (1u << (d - 1)))
                return name + " holds " + std::to_string(d) + " twice, in " + cellName(holder[d - 1]) + " and " +
                       cellName(cell.k);
            seen |= 1u << (d - 1);
            holder[d - 1] = cell.k;
        } else if (board.presentMarks(cell.k) == 0) {
            return name + ": " + cellName(cell.k) + " has no candidate left";
        }
    }
    return {};
}

int solvedCells(const Board& board) {
    int n = 0;
    for (int k = 0; k < kCells; ++k) n += board.solved(k);
    return n;
}

}  // namespace

std::string Explainer::firstContradiction(const Board& board) {
    const UnitTables& units = unitTables();
    for (int i = 0; i < 9; ++i) {
        if (auto fault = unitFault(board, units.rows[i], unitName(UnitKind::Row, i)); !fault.empty()) return fault;
        if (auto fault = unitFault(board, units.columns[i], unitName(UnitKind::Column, i)); !fault.empty())
            return fault;
        if (auto fault = unitFault(board, units.quadrants[i], unitName(UnitKind::Quadrant, i)); !fault.empty())
            return fault;
    }
    return {};
}

void Explainer::start() {
    const int solved = solvedCells(board_);
    out_ << "Think starts with " << solved << " of 81 cells solved.\n";
}

void Explainer::step(const std::string& text) {
    if (!passHeaded_) {
        out_ << "Pass " << pass_ << ":\n";
        passHeaded_ = true;
    }
    out_ << "  " << text << '\n';
}

void Explainer::placed(Index cell, int digit, Why why, UnitKind kind, int unit) {
    if (depth_ > 0) return;
    const std::string where = cellName(cell) + " = " + std::to_string(digit) + ": ";
    switch (why) {
    case Why::HiddenSingle:
        step(where + "hidden single, the only place for " + std::to_string(digit) + " in " + unitName(kind, unit));
        break;
    case Why::NakedSingle:
        step(where + "naked single, the last candidate of " + cellName(cell));
        break;
    case Why::Trial:
        step(where + "the trial of " + digitList(std::uint16_t(candidates_ & ~(1u << (digit - 1)))) +
             " met a contradiction");
        break;
    }
}

void Explainer::subset(UnitKind kind, int unit, const Index* cells, int size, std::uint16_t digits,
                       const Index* removedMarks, int removed) {
    if (depth_ > 0) return;
    // A solved cell's hidden marks take part like any others; say so, or the step would
    // seem to remove marks from a digit.
    const auto name = [this](Index k) { return cellName(k) + (board_.solved(k) ? " (solved)" : ""); };
    std::string text = std::string("naked ") + kSubsetNames[size];
    for (int i = 0; i < size; ++i) text += (i ? ", " : " ") + name(cells[i]);
    text += " holds " + digitList(digits) + " in " + unitName(kind, unit) + ": removes ";
    // The removed marks come cell by cell; say each cell's digits together, and name
    // neighbouring cells that lost the same digits in one breath.
    std::uint16_t last = 0;
    for (int i = 0; i < removed;) {
        const Index k = cellOfMark(removedMarks[i]);
        std::uint16_t gone = 0;
        for (; i < removed && cellOfMark(removedMarks[i]) == k; ++i)
            gone |= std::uint16_t(1 << (digitOfMark(removedMarks[i]) - 1));
        if (gone == last)
            text += ", " + name(k);
        else
            text += (last ? "; " : "") + digitList(gone) + " from " + name(k);
        last = gone;
    }
    step(text);
}

void Explainer::trialBegin(Index cell, int digit) {
    if (depth_++ > 0) return;
    (void)digit;
    candidates_ = board_.presentMarks(cell);
    contradiction_.clear();
}

void Explainer::trialEnd(Index cell, int digit, bool contradiction) {
    if (--depth_ > 0) return;
    std::string text = "trial " + cellName(cell) + " = " + std::to_string(digit) + " (candidates " + digitList(candidates_) + "): ";
    if (!contradiction)
        text += "no contradiction";
    else
        text += "contradiction, " + (contradiction_.empty() ? std::string("the consistency check failed") : contradiction_);
    step(text);
}

void Explainer::checked(bool consistent) {
    if (depth_ > 0) {
        // A trial's run ends at its first failed check.
        if (!consistent && contradiction_.empty()) contradiction_ = firstContradiction(board_);
        return;
    }
    if (!consistent) {
        failure_ = firstContradiction(board_);
        if (failure_.empty()) failure_ = "the consistency check failed";
    } else {
        ++pass_;
        passHeaded_ = false;
    }
}

void Explainer::finish(std::string_view verdict) {
    const int solved = solvedCells(board_);
    if (verdict == kInvalid)
        out_ << "Pass " << pass_ << " left the board inconsistent: " << failure_ << ".\n";
    else
        out_ << "Pass " << pass_ - 1 << " changed nothing; " << solved << " of 81 cells are solved.\n";
    out_ << verdict << '\n';
}

}  // namespace gw
