// SPDX-License-Identifier: GPL-3.0-or-later
// A plain, readable count of a board's completions, kept to hold the fast counter to.
#pragma once

#include "solver/exactsolver.h"

namespace gw {

// What countSolutions says, in the plainest way that is fast enough to run on every
// public puzzle: one cell's digit tried at a time, singles and locked candidates drawn.
int plainCountSolutions(const CellDigits& allowed, int limit, SolvedGrid* first = nullptr);

}  // namespace gw
