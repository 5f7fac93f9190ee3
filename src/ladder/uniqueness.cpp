// SPDX-License-Identifier: GPL-3.0-or-later
// Uniqueness: unique rectangles and BUG+1, sound only on a board with one solution.
#include "ladder/rungs.h"

namespace gw::ladder {

bool findUniqueRectangle(const Grid&, const Context&, Step&) { return false; }
bool findBugPlusOne(const Grid&, const Context&, Step&) { return false; }

}  // namespace gw::ladder
