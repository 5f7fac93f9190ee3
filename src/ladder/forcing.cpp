// SPDX-License-Identifier: GPL-3.0-or-later
// Forcing chains and nets.
#include "ladder/rungs.h"

namespace gw::ladder {

bool findForcingChain(const Grid&, const Context&, Step&) { return false; }
bool findForcingNet(const Grid&, const Context&, Step&) { return false; }

}  // namespace gw::ladder
