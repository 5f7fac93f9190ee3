// SPDX-License-Identifier: GPL-3.0-or-later
// Simple colours: the two colours of a digit's conjugate pairs.
#include "ladder/rungs.h"

namespace gw::ladder {

bool findSimpleColours(const Grid&, const Context&, Step&) { return false; }

}  // namespace gw::ladder
