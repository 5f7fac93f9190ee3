// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence that sums up a Think run.
#include "solver/thinksummary.h"

#include <string>

namespace gw {

// Builds one of three whole sentences from a run's results. Each tally becomes a counted phrase of
// its own, so 1 trial and 4 trials take different wording, and the three phrases fill %1 to %3 in
// that order whichever ending is chosen.
Words thinkRunWords(const Solver::Tally& tally, int solved, std::string_view verdict) {
    std::vector<Words> args = {Words::counted(GW_COUNTED("Status", "%n digits", "%n digit"), tally.digitsPlaced),
                               Words::counted(GW_COUNTED("Status", "%n marks", "%n mark"), tally.marksRemoved),
                               Words::counted(GW_COUNTED("Status", "%n trials", "%n trial"), tally.trials)};
    // The verdict is tested before the count, so 81 solved cells with an invalid verdict still
    // read as inconsistent.
    if (verdict == kInvalid)
        return {GW_WORDS("Status", "Think placed %1, removed %2 and made %3; the board is inconsistent."), args};
    if (solved == kCells) return {GW_WORDS("Status", "Think placed %1, removed %2 and made %3; the board is solved."), args};
    // Only the stuck sentence has a %4, so the fourth argument joins after the other endings have
    // returned.
    args.emplace_back(std::to_string(solved));
    return {GW_WORDS("Status", "Think placed %1, removed %2 and made %3; Think is stuck with %4 of 81 cells solved."),
            args};
}

}  // namespace gw
