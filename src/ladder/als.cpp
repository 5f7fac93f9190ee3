// SPDX-License-Identifier: GPL-3.0-or-later
// Almost locked sets: ALS-XZ and ALS-XY-Wing.
#include "ladder/rungs.h"

namespace gw::ladder {

bool findAlsXZ(const Grid&, const Context&, Step&) { return false; }
bool findAlsXYWing(const Grid&, const Context&, Step&) { return false; }

}  // namespace gw::ladder
