// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/digits.h"
#include "picture/greylevels.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/ml.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace gw::digits {

std::optional<cv::Mat> cellInk(const cv::Mat& cellGrey, Bar bar) {
    const int side = std::min(cellGrey.rows, cellGrey.cols);
    if (side < 12) return std::nullopt;
    // The paper is the light end of the cell's inside, away from the grid's lines, the ink
    // its dark end; ink is what lies nearer the ink than the paper, and at least a margin
    // below the paper, so that the noise and shading of an empty cell stay out.
    const int band = std::max(2, side / 8);
    const cv::Mat inside = cellGrey(cv::Rect(band, band, cellGrey.cols - 2 * band, cellGrey.rows - 2 * band));
    const GreyLevels levels(inside);
    const int paper = levels.at(0.90), darkest = levels.at(0.01);
    const int margin = std::max(32, (paper - darkest) / (bar == Bar::Usual ? 2 : 4));
    cv::Mat ink;
    cv::threshold(cellGrey, ink, paper - margin, 255, cv::THRESH_BINARY_INV);

    // The grid's lines run along the border: the band there is cleared, which also parts a
    // stroke from a line it touches.
    ink.rowRange(0, band).setTo(0);
    ink.rowRange(ink.rows - band, ink.rows).setTo(0);
    ink.colRange(0, band).setTo(0);
    ink.colRange(ink.cols - band, ink.cols).setTo(0);

    // The digit is what reaches into the cell's middle; specks and the leftovers of lines
    // elsewhere are not.
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(ink, labels, stats, centroids, 8, CV_32S);
    const cv::Rect middle(ink.cols * 3 / 10, ink.rows * 3 / 10, ink.cols * 2 / 5, ink.rows * 2 / 5);
    // A component counts by its own pixels in the middle, not by its box, which two leftover
    // lines meeting in a corner would stretch across the whole cell.
    std::vector<int> inMiddle(std::size_t(count), 0);
    for (int y = middle.y; y < middle.y + middle.height; ++y) {
        const int* label = labels.ptr<int>(y);
        for (int x = middle.x; x < middle.x + middle.width; ++x) ++inMiddle[std::size_t(label[x])];
    }
    std::vector<std::uint8_t> keep(std::size_t(count), 0);
    int kept = 0;
    cv::Rect box;
    for (int i = 1; i < count; ++i) {
        const cv::Rect r(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                         stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT));
        const int area = stats.at<int>(i, cv::CC_STAT_AREA);
        if (area * 200 < side * side || inMiddle[std::size_t(i)] * 400 < side * side) continue;
        keep[std::size_t(i)] = 1;
        kept += area;
        box = box.area() == 0 ? r : (box | r);
    }
    if (kept * 125 < side * side || box.height * 4 < side) return std::nullopt;
    cv::Mat digit = cv::Mat::zeros(ink.size(), CV_8U);
    for (int y = box.y; y < box.y + box.height; ++y) {
        const int* label = labels.ptr<int>(y);
        std::uint8_t* out = digit.ptr<std::uint8_t>(y);
        for (int x = box.x; x < box.x + box.width; ++x)
            if (keep[std::size_t(label[x])]) out[x] = 255;
    }
    return digit;
}

cv::Mat digitFeatures(const cv::Mat& ink) {
    // The ink's box, scaled to fill kDigitSide − 4 along its longer side, centred.
    const cv::Rect box = cv::boundingRect(ink);
    const int inner = kDigitSide - 4;
    const double scale = double(inner) / std::max(box.width, box.height);
    const int w = std::clamp(int(std::lround(box.width * scale)), 1, inner);
    const int h = std::clamp(int(std::lround(box.height * scale)), 1, inner);
    cv::Mat glyph;
    cv::resize(ink(box), glyph, cv::Size(w, h), 0, 0, cv::INTER_AREA);
    cv::Mat square = cv::Mat::zeros(kDigitSide, kDigitSide, CV_32F);
    glyph.convertTo(square(cv::Rect((kDigitSide - w) / 2, (kDigitSide - h) / 2, w, h)), CV_32F, 1.0 / 255);

    cv::Mat features(1, kFeatureCount, CV_32F);
    float* f = features.ptr<float>(0);
    // Gradient directions in eight bins, weighted by strength, over 4×4 blocks of 5×5.
    cv::Mat dx, dy, magnitude, angle;
    cv::Sobel(square, dx, CV_32F, 1, 0, 3);
    cv::Sobel(square, dy, CV_32F, 0, 1, 3);
    cv::cartToPolar(dx, dy, magnitude, angle);
    std::fill(f, f + 128, 0.0f);
    const int block = kDigitSide / 4;
    for (int y = 0; y < kDigitSide; ++y)
        for (int x = 0; x < kDigitSide; ++x) {
            const float a = angle.at<float>(y, x);
            const int bin = std::min(7, int(a * 8 / (2 * std::numbers::pi_v<float>)));
            f[((y / block) * 4 + x / block) * 8 + bin] += magnitude.at<float>(y, x);
        }
    double norm = 0;
    for (int i = 0; i < 128; ++i) norm += double(f[i]) * f[i];
    norm = std::sqrt(norm) + 1e-6;
    for (int i = 0; i < 128; ++i) f[i] = float(std::sqrt(f[i] / norm));
    // The shape itself, coarsely.
    cv::Mat coarse;
    cv::resize(square, coarse, cv::Size(10, 10), 0, 0, cv::INTER_AREA);
    for (int i = 0; i < 100; ++i) f[128 + i] = coarse.at<float>(i / 10, i % 10);
    return features;
}

namespace {

using Shares = std::array<double, 9>;

// A network's outputs as a share of belief: a soft maximum, sharp enough that a clear
// winner takes nearly all of it.
Shares sharesOfScores(const float* scores) {
    constexpr double kSharpness = 4.0;
    Shares share{};
    const double top = *std::max_element(scores, scores + 9);
    double sum = 0;
    for (std::size_t d = 0; d < 9; ++d) sum += share[d] = std::exp(kSharpness * (scores[d] - top));
    for (double& s : share) s /= sum;
    return share;
}

Reading readingOfShares(const Shares& share) {
    std::size_t first = 0, second = 1;
    for (std::size_t d = 1; d < 9; ++d)
        if (share[d] > share[first]) first = d;
    if (first == 1) second = 0;
    for (std::size_t d = 0; d < 9; ++d)
        if (d != first && share[d] > share[second]) second = d;
    return {int(first) + 1, int(second) + 1, share[first]};
}

}  // namespace

Reading readingOfScores(const float* scores) { return readingOfShares(sharesOfScores(scores)); }

struct Model::Impl {
    std::vector<cv::Ptr<cv::ml::ANN_MLP>> networks;
};

Model::Model() : Model(builtInModel()) {}

Model::Model(std::string_view yaml) : impl_(std::make_unique<Impl>()) {
    if (yaml.empty()) return;
    // Each node at the top is one network; a model with one that does not read reads none.
    try {
        cv::FileStorage storage(std::string(yaml), cv::FileStorage::READ | cv::FileStorage::MEMORY);
        std::vector<cv::Ptr<cv::ml::ANN_MLP>> networks;
        for (const cv::FileNode& node : storage.root()) {
            cv::Ptr<cv::ml::ANN_MLP> network = cv::ml::ANN_MLP::create();
            network->read(node);
            const cv::Mat layers = network->getLayerSizes();
            if (!network->isTrained() || layers.total() < 2 || layers.at<int>(0) != kFeatureCount ||
                layers.at<int>(int(layers.total()) - 1) != 9)
                return;
            networks.push_back(network);
        }
        impl_->networks = std::move(networks);
    } catch (const cv::Exception&) {
        // A damaged model reads nothing; loaded() says so.
    }
}

Model::~Model() = default;

bool Model::loaded() const { return !impl_->networks.empty(); }

Reading Model::read(const cv::Mat& features) const {
    // The networks' shares of belief, averaged: a digit on which they disagree keeps at most
    // the share of those that see it.
    Shares sum{};
    cv::Mat scores;
    for (const auto& network : impl_->networks) {
        network->predict(features, scores);
        const Shares share = sharesOfScores(scores.ptr<float>(0));
        for (std::size_t d = 0; d < 9; ++d) sum[d] += share[d] / double(impl_->networks.size());
    }
    return readingOfShares(sum);
}

}  // namespace gw::digits
