// SPDX-License-Identifier: GPL-3.0-or-later
// Wings: XY-Wing, XYZ-Wing, W-Wing, and remote pairs.
#include "ladder/rungs.h"

namespace gw::ladder {

bool findXYWing(const Grid&, const Context&, Step&) { return false; }
bool findXYZWing(const Grid&, const Context&, Step&) { return false; }
bool findWWing(const Grid&, const Context&, Step&) { return false; }
bool findRemotePair(const Grid&, const Context&, Step&) { return false; }

}  // namespace gw::ladder
