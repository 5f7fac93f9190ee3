// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures among the files that commands are given: import takes a picture of a puzzle
// as it takes the puzzle's text.
#pragma once

#include "formats/puzzle.h"

#include <optional>
#include <string>

namespace gw {

// Whether the file starts as a picture does (PNG or JPEG), by its first bytes.
bool looksLikePicture(const std::string& path);

// The puzzle read off the picture in `path`. Throws BadInput when it cannot be read, when
// this build reads no pictures, and, unless `acceptUnsure`, when a digit is unsure.
Puzzle puzzleOfPicture(const std::string& path, bool acceptUnsure);

}  // namespace gw
