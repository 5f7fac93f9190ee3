// Think: hidden and naked singles, naked subsets of two to five cells, and one level of
// trial on two-candidate cells, applied until a pass changes nothing. The solver keeps
// no board of its own: it reads the game's board afresh at every step and changes it
// only through the user's gestures, so its visiting orders decide the outcome.
#pragma once

#include "board/board.h"

#include <cstdint>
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

// Hears what Think deduces; the solver only calls it when one is attached.
class SolverListener {
public:
    virtual ~SolverListener() = default;
    virtual void hiddenSingle(char /*unitKind r/c/b*/, int /*unit*/, int /*digit*/, Index /*cell*/) {}
    virtual void nakedSingle(Index /*cell*/, int /*digit*/) {}
    virtual void nakedSubset(char /*unitKind*/, int /*unit*/, const Index* /*positions*/, int /*size*/,
                             std::uint16_t /*digits*/, std::uint16_t /*removed*/[9]) {}
    virtual void trialStart(Index /*cell*/, int /*digit*/) {}
    virtual void trialEnd(Index /*cell*/, int /*digit*/, bool /*contradiction*/) {}
    virtual void decided(Index /*cell*/, int /*digit*/) {}
    virtual void inconsistent(char /*unitKind*/, int /*unit*/) {}
};

class Solver {
public:
    explicit Solver(Game& game) : g_(game) {}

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
    Truth searchSubsets(const Unit& unit, Index* chosen, int size, std::uint16_t seen);

    Game& g_;
    std::uint16_t digitSeen_ = 0;
    std::int16_t digitCount_ = 0;
};

}  // namespace gw
