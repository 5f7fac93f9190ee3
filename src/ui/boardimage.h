// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the board into image and document files, for Export and for --render.
#pragma once

#include "board/words.h"

#include <string>

class BoardPainter;

// Draws the board as `painter` prints it (without a screen layer: the board alone, dark
// on white) into the file at `path` (UTF-8), in the format its extension names, in any
// case: ".png" an image at twice the window's pixels, ".svg" a drawing and ".pdf" a
// one-page document, both the window's size at any zoom. The file is replaced whole or
// not at all. Returns empty words, or what went wrong.
gw::Words writeBoardImage(const BoardPainter& painter, const std::string& path);
