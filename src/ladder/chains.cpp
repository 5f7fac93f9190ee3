// SPDX-License-Identifier: GPL-3.0-or-later
// Chains: X-Chains, XY-Chains and alternating inference chains with grouped nodes.
#include "ladder/rungs.h"

namespace gw::ladder {

bool findXChain(const Grid&, const Context&, Step&) { return false; }
bool findXYChain(const Grid&, const Context&, Step&) { return false; }
bool findAIC(const Grid&, const Context&, Step&) { return false; }

}  // namespace gw::ladder
