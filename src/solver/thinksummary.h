// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence that sums up a Think run for the window's status line, from the run's
// tally and verdict.
#pragma once

#include "board/words.h"
#include "solver/solver.h"

#include <string_view>

namespace gw {

// "Think placed 12 digits, removed 30 marks and made 4 trials; the board is solved." The
// end says "the board is solved", "Think is stuck with 40 of 81 cells solved" or, when
// the verdict is "Invalid", "the board is inconsistent". `solved` counts the solved cells
// after the run.
Words thinkRunWords(const Solver::Tally& tally, int solved, std::string_view verdict);

}  // namespace gw
