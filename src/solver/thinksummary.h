// SPDX-License-Identifier: GPL-3.0-or-later
// What a Think run did, counted while it runs and told in one sentence afterwards, for
// the window's status line.
#pragma once

#include "board/board.h"
#include "solver/solver.h"

#include <string>
#include <string_view>

namespace gw {

// Counts what a Think run changes at the top level; what happens inside a trial is
// undone and does not count, the trials themselves do.
class ThinkTally : public SolverListener {
public:
    int digitsPlaced = 0;
    int marksRemoved = 0;
    int trials = 0;  // digits tried

    void placed(Index, int, Why, UnitKind, int) override { digitsPlaced += depth_ == 0; }
    void subset(UnitKind, int, const Index*, int, std::uint16_t, const Index*, int removed) override {
        if (depth_ == 0) marksRemoved += removed;
    }
    void trialBegin(Index, int) override { trials += depth_++ == 0; }
    void trialEnd(Index, int, bool) override { --depth_; }
    void checked(bool) override {}

private:
    int depth_ = 0;
};

// "Think placed 12 digits, removed 30 marks and made 4 trials; the board is solved." The
// end says "the board is solved", "Think is stuck with 40 of 81 cells solved" or, when
// the verdict is "Invalid", "the board is inconsistent".
std::string describeThinkRun(const ThinkTally& tally, const Board& after, std::string_view verdict);

}  // namespace gw
