// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence that sums up a Think run.
#include "solver/thinksummary.h"

#include <string>

namespace gw {
namespace {

std::string count(int n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

Words thinkRunWords(const Solver::Tally& tally, int solved, std::string_view verdict) {
    std::vector<std::string> args = {count(tally.digitsPlaced, "digit", "digits"),
                                     count(tally.marksRemoved, "mark", "marks"),
                                     count(tally.trials, "trial", "trials")};
    if (verdict == kInvalid)
        return {GW_WORDS("Status", "Think placed %1, removed %2 and made %3; the board is inconsistent."), args};
    if (solved == kCells) return {GW_WORDS("Status", "Think placed %1, removed %2 and made %3; the board is solved."), args};
    args.push_back(std::to_string(solved));
    return {GW_WORDS("Status", "Think placed %1, removed %2 and made %3; Think is stuck with %4 of 81 cells solved."),
            args};
}

}  // namespace gw
