// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/marks.h"
#include "picture/greylevels.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>

namespace gw::marks {

std::optional<std::uint16_t> cellMarks(const cv::Mat& cellGrey) {
    const int side = std::min(cellGrey.rows, cellGrey.cols);
    if (side < 24) return std::nullopt;
    // Marks sit close to the cell's lines, so only a thin band along the border is left
    // out; what is left of a line there touches the band and is dropped below.
    const int band = std::max(1, side / 48);
    const cv::Rect insideBox(band, band, cellGrey.cols - 2 * band, cellGrey.rows - 2 * band);
    const cv::Mat inside = cellGrey(insideBox);
const GreyLevels levels(inside);
    const int paper = levels.at(0.80), darkest = levels.at(0.002);
    // Marks are often grey, lighter than the lines' leftovers that set the darkest end:
    // ink is what is clearly darker than the paper.
    if (paper - darkest < 48) return std::uint16_t(0);
    cv::Mat ink;
    cv::threshold(inside, ink, paper - std::max(40, (paper - darkest) / 4), 255, cv::THRESH_BINARY_INV);

    // What is left of the grid's lines runs along the whole cell: a row or column of the
    // ink that is three quarters ink is a line's, and is cleared, which also parts a mark
    // from the line it touches.
    for (int y = 0; y < ink.rows; ++y)
        if (cv::countNonZero(ink.row(y)) * 4 > ink.cols * 3) ink.row(y).setTo(0);
    for (int x = 0; x < ink.cols; ++x)
        if (cv::countNonZero(ink.col(x)) * 4 > ink.rows * 3) ink.col(x).setTo(0);

    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(ink, labels, stats, centroids, 8, CV_32S);
    const int w = ink.cols, h = ink.rows;
    // Each ninth's figure: the union of the components whose middle lies in it.
    std::array<cv::Rect, 9> figures{};
    std::array<int, 9> area{};
    for (int i = 1; i < count; ++i) {
        const cv::Rect r(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                         stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT));
        const int pixels = stats.at<int>(i, cv::CC_STAT_AREA);
        // Leftovers of the lines run along the border, long or thin; specks are too small to
        // be a figure.
        const bool alongSide = (r.x <= 2 || r.x + r.width >= w - 2) && (r.width <= 2 || r.height * 3 > h * 2);
        const bool alongEnd = (r.y <= 2 || r.y + r.height >= h - 2) && (r.height <= 2 || r.width * 3 > w * 2);
        // Or a little way in, where the picture was straightened a few pixels off.
        const bool nearSide = r.x * 8 < w || (r.x + r.width) * 8 > w * 7;
        const bool nearEnd = r.y * 8 < h || (r.y + r.height) * 8 > h * 7;
        const bool line = (nearEnd && r.width * 3 > w * 2 && r.height * 8 < h) ||
                          (nearSide && r.height * 3 > h * 2 && r.width * 8 < w) ||
                          (nearSide && r.width <= 2 && r.height * 4 > h) || (nearEnd && r.height <= 2 && r.width * 4 > w);
        if (alongSide || alongEnd || line) continue;
        if (pixels * 1500 < side * side) continue;
        const int cx = std::clamp(r.x + r.width / 2, 0, w - 1), cy = std::clamp(r.y + r.height / 2, 0, h - 1);
        const std::size_t ninth = std::size_t(cy * 3 / h * 3 + cx * 3 / w);
        figures[ninth] = area[ninth] ? (figures[ninth] | r) : r;
        area[ninth] += pixels;
    }
    std::uint16_t marks = 0;
    for (std::size_t n = 0; n < 9; ++n) {
        if (!area[n]) continue;
        const cv::Rect& f = figures[n];
        // A mark fits its ninth; a larger figure is a digit, a smudge or a stroke.
        if (f.width * 5 > w * 2 || f.height * 5 > h * 2) return std::nullopt;
        // And stands in it: its middle well inside the ninth, not on the way to another.
        const int col = int(n % 3), row = int(n / 3);
        const double mx = (f.x + f.width / 2.0) / w * 3 - col, my = (f.y + f.height / 2.0) / h * 3 - row;
        if (mx < 0.15 || mx > 0.85 || my < 0.15 || my > 0.85) return std::nullopt;
        // A figure is taller than a speck: a mark's strokes span a good part of its ninth.
        if (f.height * 10 < h) continue;
        marks = std::uint16_t(marks | 1u << n);
    }
    return marks;
}

}  // namespace gw::marks
