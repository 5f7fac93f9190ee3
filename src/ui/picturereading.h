// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures for the reader, as the window gets them: files of every format Qt reads, and
// images from the clipboard or dropped on the window. PNG and JPEG files go to the
// reader whole, as gridwinkle-cli reads them, so both read a file alike; every other
// picture is decoded by Qt to grey first, and the first page of a PDF rendered by Qt PDF
// where the build has it.
#pragma once

#include "board/words.h"

#include <QImage>
#include <QString>

#include <optional>

#if GW_HAVE_PICTURES
#include "picture/picture.h"
#endif

namespace picturereading {

// Whether this build reads pictures at all.
bool available();

#if GW_HAVE_PICTURES
// Reads the picture in a file; safe on any thread.
gw::PictureResult readFile(const QString& path);
// Reads an image from the clipboard or a drop; `name` is what messages call it.
gw::PictureResult readImage(const QImage& image, const QString& name);
// What the window says when a picture gives no puzzle, in the user's language.
gw::Words refusal(const gw::PictureError& error, const QString& name);
#endif

// The name filter of the picture file dialog: every format this Qt reads.
QString fileFilter();

}  // namespace picturereading
