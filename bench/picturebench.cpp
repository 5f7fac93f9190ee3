// SPDX-License-Identifier: GPL-3.0-or-later
// How long reading a puzzle off a 12-megapixel photo takes: the committed test pictures
// set on a 4000 × 3000 page as a camera would give them, encoded as JPEG, then read from
// memory, decoding included. Prints per picture the fastest and median of --repeat runs.
#include "picture/picture.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The picture scaled up to fill most of a 4000 × 3000 grey page, as a 12-megapixel JPEG.
std::string twelveMegapixels(const std::string& file) {
    const cv::Mat small = cv::imread(file, cv::IMREAD_GRAYSCALE);
    if (small.empty()) return {};
    cv::Mat page(3000, 4000, CV_8U, cv::Scalar(128));
    const double scale = 2800.0 / std::max(small.cols, small.rows);
    cv::Mat big;
    cv::resize(small, big, cv::Size(), scale, scale, cv::INTER_CUBIC);
    big.copyTo(page(cv::Rect((page.cols - big.cols) / 2, (page.rows - big.rows) / 2, big.cols, big.rows)));
    std::vector<std::uint8_t> jpeg;
    cv::imencode(".jpg", page, jpeg, {cv::IMWRITE_JPEG_QUALITY, 90});
    return {reinterpret_cast<const char*>(jpeg.data()), jpeg.size()};
}

}  // namespace

int main(int argc, char** argv) {
    int repeat = 5;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--repeat" && i + 1 < argc)
            repeat = std::max(1, std::atoi(argv[++i]));
        else
            files.push_back(arg);
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: gridwinkle-picture-bench [--repeat N] PICTURE...\n");
        return 2;
    }
    for (const std::string& file : files) {
        const std::string jpeg = twelveMegapixels(file);
        if (jpeg.empty()) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 1;
        }
        std::vector<double> ms;
        bool read = false;
        for (int r = 0; r < repeat; ++r) {
            const auto begin = Clock::now();
            read = gw::readPictureBytes(jpeg, file).reading.has_value();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%s at 4000 x 3000 (%zu KiB JPEG): %s, fastest %.1f ms, median %.1f ms\n", file.c_str(),
                    jpeg.size() >> 10, read ? "read" : "no grid", ms.front(), ms[ms.size() / 2]);
    }
    return 0;
}
