// SPDX-License-Identifier: GPL-3.0-or-later
// Fish: X-Wing, Swordfish, Jellyfish, and their finned and sashimi forms.
#include "ladder/rungs.h"

namespace gw::ladder {

bool findXWing(const Grid&, const Context&, Step&) { return false; }
bool findSwordfish(const Grid&, const Context&, Step&) { return false; }
bool findJellyfish(const Grid&, const Context&, Step&) { return false; }
bool findFinnedFish(const Grid&, const Context&, Step&) { return false; }

}  // namespace gw::ladder
