// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/decode.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace gw {
namespace {

cv::Mat decodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    image.format = PNG_FORMAT_GRAY;
    cv::Mat grey(int(image.height), int(image.width), CV_8U);
    const png_color white{255, 255, 255};
    if (!png_image_finish_read(&image, &white, grey.data, png_int_32(grey.step), nullptr)) {
        png_image_free(&image);
        return {};
    }
    return grey;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps
// back to the decoding's start. Everything that lives across the jump is in this struct,
// so no local variable can be left stale by it.
struct JpegRun {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf back{};
    cv::Mat grey;
};

void jpegFailed(j_common_ptr info) { std::longjmp(static_cast<JpegRun*>(info->client_data)->back, 1); }
void jpegQuiet(j_common_ptr, int) {}

bool decodeJpegInto(JpegRun& run, std::string_view bytes) {
    run.info.err = jpeg_std_error(&run.errors);
    run.errors.error_exit = jpegFailed;
    run.errors.emit_message = jpegQuiet;
    run.info.client_data = &run;
    if (setjmp(run.back)) {
        jpeg_destroy_decompress(&run.info);
        return false;
    }
    jpeg_create_decompress(&run.info);
    run.info.client_data = &run;
    jpeg_mem_src(&run.info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&run.info, TRUE);
    run.info.out_color_space = JCS_GRAYSCALE;
    jpeg_start_decompress(&run.info);
    run.grey.create(int(run.info.output_height), int(run.info.output_width), CV_8U);
    while (run.info.output_scanline < run.info.output_height) {
        JSAMPROW row = run.grey.ptr(int(run.info.output_scanline));
        jpeg_read_scanlines(&run.info, &row, 1);
    }
    jpeg_finish_decompress(&run.info);
    jpeg_destroy_decompress(&run.info);
    return true;
}

}  // namespace

cv::Mat decodeGrey(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return decodePng(bytes);
    if (bytes.starts_with("\xFF\xD8")) {
        JpegRun run;
        if (decodeJpegInto(run, bytes)) return run.grey;
    }
    return {};
}

}  // namespace gw
