// SPDX-License-Identifier: GPL-3.0-or-later
// Pencil marks as screenshots show them: small figures in the usual 3×3 layout of a cell,
// the mark of digit d in the d-th ninth in reading order. A mark is read by where it
// stands, as a person reads one.
#pragma once

#include <opencv2/core.hpp>

#include <cstdint>
#include <optional>

namespace gw::marks {

// The marks of an open cell (8-bit grey, dark ink on a light ground, the cell's lines at
// its border): bit d−1 for each ninth that holds one small figure of ink, 0 for a cell
// without ink. Nothing when the cell's ink is not laid out so: a figure too large for a
// ninth, or across two of them.
std::optional<std::uint16_t> cellMarks(const cv::Mat& cellGrey);

}  // namespace gw::marks
