// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns of one digit: skyscraper, two-string kite, empty rectangle.
#include "ladder/rungs.h"

namespace gw::ladder {

bool findSkyscraper(const Grid&, const Context&, Step&) { return false; }
bool findTwoStringKite(const Grid&, const Context&, Step&) { return false; }
bool findEmptyRectangle(const Grid&, const Context&, Step&) { return false; }

}  // namespace gw::ladder
