// SPDX-License-Identifier: GPL-3.0-or-later
// Test pictures made in memory with libpng and libjpeg, the libraries the reader decodes
// with, rather than OpenCV's imgcodecs, which the Windows build's OpenCV does not have.
#pragma once

#include "picture/decode.h"
#include "support.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <opencv2/core.hpp>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace gw::picture_test {

// An 8-bit grey picture as a PNG file's bytes.
inline std::string pngOf(const cv::Mat& grey) {
    CV_Assert(grey.type() == CV_8U);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(grey.cols);
    image.height = png_uint_32(grey.rows);
    image.format = PNG_FORMAT_GRAY;
    png_alloc_size_t size = 0;
    const auto stride = png_int_32(grey.step);
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, grey.data, stride, nullptr))
        throw std::runtime_error(std::string("libpng: ") + image.message);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, grey.data, stride, nullptr))
        throw std::runtime_error(std::string("libpng: ") + image.message);
    bytes.resize(size);
    return bytes;
}

// An 8-bit grey picture as a JPEG file's bytes (libjpeg's default quality, 75).
inline std::string jpegOf(const cv::Mat& grey) {
    CV_Assert(grey.type() == CV_8U);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(grey.cols);
    info.image_height = JDIMENSION(grey.rows);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(grey.ptr(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

// A committed test picture in grey, decoded as the reader decodes it.
inline cv::Mat greyPicture(const std::string& name) { return decodeGrey(test::readBytes(picturePath(name))); }

}  // namespace gw::picture_test
