// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence that sums up a Think run.
#include "solver/thinksummary.h"

namespace gw {
namespace {

std::string count(int n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::string describeThinkRun(const ThinkTally& tally, const Board& after, std::string_view verdict) {
    int solved = 0;
    for (int k = 0; k < kCells; ++k) solved += after.solved(k);
    std::string text = "Think placed " + count(tally.digitsPlaced, "digit", "digits") + ", removed " +
                       count(tally.marksRemoved, "mark", "marks") + " and made " + count(tally.trials, "trial", "trials");
    if (verdict == kInvalid) return text + "; the board is inconsistent.";
    if (solved == kCells) return text + "; the board is solved.";
    return text + "; Think is stuck with " + std::to_string(solved) + " of 81 cells solved.";
}

}  // namespace gw
