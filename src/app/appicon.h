// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon where no icon theme provides it (Windows, or a build not installed).
#pragma once

#include <QIcon>

namespace gw {

// The icon of packaging/icons drawn with QPainter at the usual sizes: Qt SVG, which would
// read that file, is not part of every build.
QIcon drawnIcon();

}  // namespace gw
