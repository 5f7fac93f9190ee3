// SPDX-License-Identifier: GPL-3.0-or-later
// The greys of an 8-bit picture, counted once: where its paper, its ink and its middle lie.
#pragma once

#include <opencv2/core.hpp>

#include <array>
#include <cstdint>

namespace gw {

class GreyLevels {
public:
    explicit GreyLevels(const cv::Mat& grey) : total_(std::int64_t(grey.total())) {
        for (int y = 0; y < grey.rows; ++y) {
            const std::uint8_t* row = grey.ptr<std::uint8_t>(y);
            for (int x = 0; x < grey.cols; ++x) ++count_[row[x]];
        }
    }

    // The darkest grey that at least `share` (0..1) of the pixels are at or below.
    int at(double share) const {
        const double wanted = share * double(total_);
        std::int64_t seen = 0;
        for (int v = 0; v < 256; ++v)
            if (double(seen += count_[std::size_t(v)]) >= wanted) return v;
        return 255;
    }

private:
    std::array<std::int64_t, 256> count_{};
    std::int64_t total_ = 0;
};

}  // namespace gw
