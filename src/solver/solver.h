// Think: hidden and naked singles, naked subsets of two to five cells, and one level of
// trial on two-candidate cells, applied until a pass changes nothing. The solver keeps
// no board of its own: it reads the game's board afresh at every step and changes it
// only through the user's gestures, so its visiting orders decide the outcome.
#pragma once

#include "board/board.h"
#include "snapshot/rewrittenfile.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gw {

class Game;

// Truth values as the solver's operations return them: -1 true, 0 false, combined with
// bitwise OR (did anything change) and AND (is everything consistent).
using Truth = std::int16_t;
inline constexpr Truth kTrue = -1;
inline constexpr Truth kFalse = 0;

inline constexpr std::string_view kValid = "Valid";
inline constexpr std::string_view kInvalid = "Invalid";

enum class UnitKind : std::uint8_t { Row, Column, Quadrant };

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
    explicit Solver(Game& game);

    std::string_view think();
    Truth digitPlaced(const Unit& unit, int digit) const;
    Truth checkBoard() const;
    Truth checkUnit(const Unit& unit) const;
    void collectCandidates(Cell cell);
    Truth eliminateSubset(const Unit& unit, Index p1, Index p2, Index p3, Index p4, Index p5);
    Truth findSubsets(const Unit& unit);
    Truth postulate(Cell cell);

    // digitSeen(d − 1) is -1 when digit d was seen by the collection since it was created
    // afresh; digitCount counts those digits.
    Truth digitSeen(int i) const { return (digitSeen_ >> i) & 1 ? kTrue : kFalse; }
    std::int16_t digitCount() const { return digitCount_; }
    void clearDigitSeen() { digitSeen_ = 0; digitCount_ = 0; }

    struct Counters {
        long postulateCalls = 0;
        long postulationWrites = 0;
        long postulationReads = 0;  // board restores from the trial snapshot
    };
    Counters counters;
    SolverListener* listener = nullptr;

private:
    void hiddenSingles(const UnitTable& table, bool& change);
    void nakedSingles(bool& change);
    unsigned nextSubset(const std::uint16_t* marks, unsigned after, bool& any) const;
    Truth subsetsIn(UnitKind kind, int index);
    void place(Index m, SolverListener::Why why, UnitKind kind, int unit);

    Game& g_;
    std::uint16_t digitSeen_ = 0;
    std::int16_t digitCount_ = 0;
    UnitKind unitKind_ = UnitKind::Row;  // the unit that findSubsets is searching, for the listener
    int unitIndex_ = 0;
    std::string trialBytes_;  // the trial snapshot, encoded into one reused buffer
    std::uint64_t trialBytesStamp_ = 0;  // the board's stamp when trialBytes_ was encoded
    RewrittenFile trialFile_;  // "postulation.qzl", held open during a run while it stays the same file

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
