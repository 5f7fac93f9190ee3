// SPDX-License-Identifier: GPL-3.0-or-later
// Think: hidden and naked singles, naked subsets of two to five cells, and one level of
// trial on two-candidate cells, applied until a pass changes nothing. The solver keeps
// no board of its own: it visits a board, reads it afresh at every step and changes it
// only as the user's gestures would, so its visiting orders decide the outcome. What it
// needs of the program around it, it asks of its host.
#pragma once

#include "board/board.h"
#include "solver/solverhost.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gw {

// Truth values as the solver's operations return them: -1 true, 0 false, combined with
// bitwise OR (did anything change) and AND (is everything consistent).
using Truth = std::int16_t;
inline constexpr Truth kTrue = -1;
inline constexpr Truth kFalse = 0;

inline constexpr std::string_view kValid = "Valid";
inline constexpr std::string_view kInvalid = "Invalid";

// Hears what Think deduces, for explaining it. The solver calls it only when one is
// attached, so a run without a listener pays a single test per event.
class SolverListener {
public:
    enum class Why : std::uint8_t { HiddenSingle, NakedSingle, Trial };

    virtual ~SolverListener() = default;
    // A digit placed; for a hidden single, `kind` and `unit` name the unit that forced it.
    virtual void placed(Index cell, int digit, Why why, UnitKind kind, int unit) = 0;
    // A naked subset that removed marks: its cells, their digits (bit d−1 for d) and the
    // marks it removed from the rest of the unit.
    virtual void subset(UnitKind kind, int unit, const Index* cells, int size, std::uint16_t digits,
                        const Index* removedMarks, int removed) = 0;
    // A trial of `digit` in a two-candidate cell begins, and ends with its verdict.
    virtual void trialBegin(Index cell, int digit) = 0;
    virtual void trialEnd(Index cell, int digit, bool contradiction) = 0;
    // The consistency check at the end of a pass.
    virtual void checked(bool consistent) = 0;
};

class Solver {
public:
    // The solver keeps `board` and `host` for its whole life; `board` is the one it thinks on.
    Solver(Board& board, SolverHost& host);
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // The Think run: the busy overlay up, passes with trials until nothing changes or
    // the board is inconsistent, the overlay down. Returns kValid or kInvalid.
    std::string_view think();

    // -1 while a Think run, or a postulation within it, is under way.
    Truth thinking() const { return thinking_; }
    Truth postulating() const { return postulating_; }

    // What the last Think run changed at the top level: what happens inside a trial is
    // undone and does not count, the digits tried do.
    struct Tally {
        int digitsPlaced = 0;
        int marksRemoved = 0;
        int trials = 0;
        friend bool operator==(const Tally&, const Tally&) = default;
    };
    const Tally& tally() const { return tally_; }

    Truth checkBoard() const;
    void collectCandidates(Cell cell);
    Truth eliminateSubset(const Unit& unit, Index p1, Index p2, Index p3, Index p4, Index p5);
    Truth findSubsets(const Unit& unit);
    Truth postulate(Cell cell);

    struct Counters {
        long postulateCalls = 0;
        long postulationWrites = 0;
        long postulationReads = 0;  // board restores from the trial snapshot
    };
    Counters counters;
    SolverListener* listener = nullptr;

private:
    friend struct SolverProbe;  // lets tests set the flags and run the passes as a trial does

    std::string_view passes();
    void hiddenSingles(const UnitTable& table, bool& change);
    void nakedSingles(bool& change);
    Truth subsetsIn(UnitKind kind, int index);
    void place(Index m, SolverListener::Why why, UnitKind kind, int unit);

    Board& board_;
    SolverHost& host_;
    const UnitTables& units_ = unitTables();
    Truth thinking_ = kFalse;
    Truth postulating_ = kFalse;
    std::uint16_t digitSeen_ = 0;  // the digits of the combination or cell collected last
    Tally tally_;
    UnitKind unitKind_ = UnitKind::Row;  // the unit that findSubsets is searching, for the listener
    int unitIndex_ = 0;

    // Units in which the subset search removed nothing, by the marks of their nine cells.
    // The search depends on those marks alone, and the passes and trials of a run meet
    // the same units again and again. A direct-mapped table: a clash only costs a search.
    struct QuietUnit {
        std::uint64_t low = 0;   // marks of positions 0..6, nine bits each
        std::uint32_t high = 0;  // marks of positions 7 and 8, and bit 31 once the entry is filled
    };
    std::array<QuietUnit, 2048> quietUnits_{};
    // Units in which the search did remove marks: the marks before, and the marks after.
    struct SearchOutcome {
        QuietUnit before;
        std::array<std::uint16_t, 9> after{};
    };
    std::array<SearchOutcome, 1024> searchOutcomes_{};

    // The board's unit stamps at which the hidden-single and subset stages last found
    // nothing to do in a unit (rows 0..8, columns 9..17, quadrants 18..26): a unit in the
    // same state gives the same outcome, and most units do not change from pass to pass.
    std::array<std::uint64_t, 27> hiddenQuiet_{}, subsetQuiet_{};
};

}  // namespace gw
