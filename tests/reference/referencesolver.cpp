// SPDX-License-Identifier: GPL-3.0-or-later
// The reference Think, step by step as the window runs it.
#include "referencesolver.h"

namespace gwref {

// Only this outer call counts a message: postulate calls think directly, so a trial that ends in
// "Invalid" leaves the count alone.
std::string ReferenceSolver::thinkCommand() {
    const std::string result = think();
    if (result == "Invalid") ++messages;
    return result;
}

// Repeats passes until one changes nothing, with costlier rules run only when the cheaper ones
// found nothing. It also runs nested inside postulate, where the postulating flag keeps it from
// guessing again, so trials go one level deep. "Valid" means that no contradiction was met, not
// that the board is solved.
std::string ReferenceSolver::think() {
    // This must come before thinking is set, because autosave does nothing while that flag is up.
    // The one snapshot it leaves is what undoCommand returns to, so a single undo takes back the
    // whole run.
    f_.autosave(-1);
    std::string result = "Valid";
    if (f_.postulating == 0) {
        f_.label1Opaque = true;
        f_.label1Visible = true;
        f_.label2Visible = true;
        ++f_.repaints;
    }
    f_.thinking = kTrue;
    f_.undoEnabled = true;
    Truth change = kTrue;
    while (change != 0) {
        change = kFalse;
        hiddenSingles(f_.rows, change);
        hiddenSingles(f_.columns, change);
        hiddenSingles(f_.quadrants, change);
        nakedSingles(change);
        if (change == 0) {
            for (int i = 0; i < 9; ++i) {
                // The call stands on the right of a plain |, so each unit is searched even after
                // change is already -1.
                change = Truth(change | findSubsets(f_.rows[i]));
                change = Truth(change | findSubsets(f_.columns[i]));
                change = Truth(change | findSubsets(f_.quadrants[i]));
            }
        }
        if (f_.postulating == 0 && change == 0) {
            // The pass goes on after a cell is settled, and later cells are tried on the board as
            // it then stands.
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c)
                    if (!f_.rows[r][c].slot[0]->visible) change = Truth(change | postulate(f_.rows[r][c]));
        }
        if (checkBoard() == 0) {
            result = "Invalid";
            windDown();
            return result;
        }
    }
    windDown();
    return result;
}

// A nested run leaves the flags alone, as the outer think is still at work and needs thinking to
// stay set.
void ReferenceSolver::windDown() {
    if (f_.postulating != 0) return;
    f_.thinking = kFalse;
    f_.label2Visible = false;
    f_.label1Opaque = false;
    f_.label1Visible = false;
}

// Placements show at once in the other tables, since the cells of all three point to the same
// labels. A digit with no place left is passed over here.
void ReferenceSolver::hiddenSingles(const UnitTable& table, Truth& change) {
    for (int g = 0; g < 9; ++g) {
        for (int d = 1; d <= 9; ++d) {
            if (digitPlaced(table[g], d) == kTrue) continue;
            bool candidate = false, second = false;
            int where = 0;
            for (int p = 0; p < 9; ++p) {
                const Cell& cell = table[g][p];
                if (!cell.slot[0]->visible && cell.slot[d]->text == digitText(d)) {
                    if (candidate) {
                        second = true;
                        break;
                    }
                    candidate = true;
                    where = p;
                }
            }
            if (second || !candidate) continue;
            Label* mark = table[g][where].slot[d];
            // placeMark returns early when the mark still has its text, so the text is cleared
            // first and placeMark writes it back.
            mark->text = "";
            f_.placeMark(mark->index);
            change = kTrue;
        }
    }
}

// Walking the rows alone is enough, as they hold each cell once.
void ReferenceSolver::nakedSingles(Truth& change) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const Cell& cell = f_.rows[r][c];
            bool candidate = false, second = false;
            int which = 0;
            for (int j = 0; j < 9; ++j) {
                if (!cell.slot[0]->visible && !cell.slot[j + 1]->text.empty()) {
                    if (candidate) {
                        second = true;
                        break;
                    }
                    candidate = true;
                    which = j;
                }
            }
            if (second || !candidate) continue;
            Label* mark = cell.slot[which + 1];
            mark->text = "";
            f_.placeMark(mark->index);
            change = kTrue;
        }
    }
}

// Visibility has to be tested too, because unplaceCell hides a big digit without clearing its
// text.
Truth ReferenceSolver::digitPlaced(const Unit& unit, int digit) const {
    for (int p = 0; p < 9; ++p)
        if (unit[p].slot[0]->visible && unit[p].slot[0]->text == digitText(digit)) return kTrue;
    return kFalse;
}

Truth ReferenceSolver::checkBoard() const {
    Truth result = kTrue;
    for (int i = 0; i < 9; ++i) {
        // Truth values are -1 and 0, so & keeps -1 only while no unit has failed.
        result = Truth(result & checkUnit(f_.rows[i]));
        result = Truth(result & checkUnit(f_.columns[i]));
        result = Truth(result & checkUnit(f_.quadrants[i]));
    }
    return result;
}

// A solved cell whose text is not a digit 1..9 can come only from a file; such a cell
// makes its unit inconsistent, as the product decides.
Truth ReferenceSolver::checkUnit(const Unit& unit) const {
    std::array<bool, 9> seen{};
    for (int p = 0; p < 9; ++p) {
        const Cell& cell = unit[p];
        if (cell.slot[0]->visible) {
            const std::string& text = cell.slot[0]->text;
            if (text.size() != 1 || text[0] < '1' || text[0] > '9') return kFalse;
            const int n = text[0] - '0';
            if (seen[n - 1]) return kFalse;
            seen[n - 1] = true;
        } else {
            int count = 0;
            for (int d = 1; d <= 9; ++d)
                if (!cell.slot[d]->text.empty()) ++count;
            if (count == 0) return kFalse;
        }
    }
    return kTrue;
}

// digitSeen and digitCount are shared by the subset search and postulate, so each new collection
// has to start here.
void ReferenceSolver::newDigitSeen() {
    digitSeen = std::array<Truth, 9>{};
    digitCount = 0;
}

// Adds to the union of digits seen so far: cells with {1,2} and {2,3} bring digitCount to 3, not
// 4.
void ReferenceSolver::collectCandidates(const Cell& cell) {
    for (int d = 1; d <= 9; ++d) {
        if (!cell.slot[d]->text.empty() && digitSeen[d - 1] == 0) {
            ++digitCount;
            digitSeen[d - 1] = kTrue;
        }
    }
}

// Collects the cells at `positions` afresh and applies them when they show exactly as
// many digits as there are cells.
Truth ReferenceSolver::subsetOf(const Unit& unit, const std::array<int, 5>& positions, int size) {
    // Three cells with {1,2}, {2,3} and {1,3} show three digits, so those digits can go from the
    // rest of the unit. Visibility is not looked at, so solved cells take part with whatever texts
    // their marks still have.
    newDigitSeen();
    for (int n = 0; n < size; ++n) collectCandidates(unit[positions[n]]);
    if (digitCount != size) return kFalse;
    Index p[5];
    // Unused places become -1, which equals no position in eliminateSubset.
    for (int n = 0; n < 5; ++n) p[n] = Index(n < size ? positions[n] : -1);
    return eliminateSubset(unit, p[0], p[1], p[2], p[3], p[4]);
}

// Tries the 36 pairs, 84 triples, 126 fours and 126 fives of the unit; a removal is seen by the
// combinations after it.
Truth ReferenceSolver::findSubsets(const Unit& unit) {
    Truth result = kFalse;
    for (int i = 0; i <= 8; ++i) {
        for (int j = i + 1; j <= 8; ++j) {
            result = Truth(result | subsetOf(unit, {i, j, -1, -1, -1}, 2));
            for (int k = j + 1; k <= 8; ++k) {
                result = Truth(result | subsetOf(unit, {i, j, k, -1, -1}, 3));
                for (int l = k + 1; l <= 8; ++l) {
                    result = Truth(result | subsetOf(unit, {i, j, k, l, -1}, 4));
                    for (int m = l + 1; m <= 8; ++m) result = Truth(result | subsetOf(unit, {i, j, k, l, m}, 5));
                }
            }
        }
    }
    return result;
}

// Relies on digitSeen still holding the union that subsetOf has just collected.
Truth ReferenceSolver::eliminateSubset(const Unit& unit, Index p1, Index p2, Index p3, Index p4, Index p5) {
    Truth result = kFalse;
    for (int i = 0; i <= 8; ++i) {
        if (i == p1 || i == p2 || i == p3 || i == p4 || i == p5) continue;
        for (int d = 1; d <= 9; ++d) {
            Label* mark = unit[i].slot[d];
            // The text must be tested first, since toggleMark would give an empty mark its digit
            // back.
            if (!mark->text.empty() && digitSeen[d - 1] != 0) {
                f_.toggleMark(mark->index);
                result = kTrue;
            }
        }
    }
    return result;
}

// Tries both digits of a two-candidate cell; when one leads to "Invalid", the other is placed and
// kTrue returned. With candidates 3 and 7, a failed 3 places 7. If neither fails, the board is put
// back and kFalse returned.
Truth ReferenceSolver::postulate(const Cell& cell) {
    ++postulateCalls;
    f_.postulating = kTrue;
    ++postulationWrites;
    // The snapshot is written before the candidates are counted, so cells without exactly two also
    // add to postulationWrites.
    f_.saveSnapshot("postulation.qzl", -1);
    newDigitSeen();
    collectCandidates(cell);
    if (digitCount != 2) {
        f_.postulating = kFalse;
        return kFalse;
    }
    // The pair is kept in locals because the nested think overwrites digitSeen.
    int a = 0, b = 0;
    for (int d = 1; d <= 9; ++d) {
        if (cell.slot[d]->text.empty()) continue;
        if (a == 0) {
            a = d;
        } else {
            b = d;
            break;
        }
    }
    const auto place = [&](int digit) {
        cell.slot[digit]->text = "";
        f_.placeMark(cell.slot[digit]->index);
    };
    const auto restore = [&] {
        ++postulationReads;
        f_.loadSnapshot("postulation.qzl");
    };

    place(a);
    if (think() == "Invalid") {
        restore();
        place(b);
        f_.postulating = kFalse;
        return kTrue;
    }
    // Even a trial that held must be undone, or b would be tried on a board filled in from a.
    restore();
    place(b);
    if (think() == "Invalid") {
        restore();
        place(a);
        f_.postulating = kFalse;
        return kTrue;
    }
    restore();
    f_.postulating = kFalse;
    return kFalse;
}

}  // namespace gwref
