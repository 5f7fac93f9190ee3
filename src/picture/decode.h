// SPDX-License-Identifier: GPL-3.0-or-later
// PNG and JPEG decoded to grey straight through libpng and libjpeg: OpenCV's own codecs
// would bring dozens of libraries (GDAL among them) into every run of gridwinkle-cli.
#pragma once

#include <opencv2/core.hpp>

#include <string_view>

namespace gw {

// The picture as 8-bit grey (transparency laid on white), or an empty Mat when the bytes
// are no PNG or JPEG that decodes. Decoders' complaints are kept off standard error.
cv::Mat decodeGrey(std::string_view bytes);

}  // namespace gw
