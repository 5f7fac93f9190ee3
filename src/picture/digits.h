// SPDX-License-Identifier: GPL-3.0-or-later
// The digit model: what a cell's ink looks like to the classifier, and the classifier
// itself. The trainer and the reader share cellInk and digitFeatures, so the model is
// trained on exactly what it will be shown.
#pragma once

#include <opencv2/core.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace gw::digits {

// The side of the square a digit is scaled into before its features are taken.
inline constexpr int kDigitSide = 20;
inline constexpr int kFeatureCount = 4 * 4 * 8 + 10 * 10;

// The ink of a cell image (8-bit grey, dark ink on a light ground), 255 where ink is:
// the thresholded cell with what touches its border (grid lines, a neighbour's stroke)
// removed. Empty when the cell holds no digit. With `Bar::Faint`, ink is what lies a
// quarter of the way from the paper to the darkest ink: a thin digit in a light ink,
// drawn small and scaled up, shows there when the usual bar leaves it in pieces.
enum class Bar { Usual, Faint };
std::optional<cv::Mat> cellInk(const cv::Mat& cellGrey, Bar bar = Bar::Usual);

// The features of a digit's ink: its bounding box scaled into kDigitSide², centred,
// then a histogram of gradient directions over a 4×4 grid and the picture at 10×10.
cv::Mat digitFeatures(const cv::Mat& ink);

struct Reading {
    int digit = 0, second = 0;
    double confidence = 0;  // the likeliest digit's share, 0..1
};

// The classifier's reading of one row of features; scores are its nine outputs.
Reading readingOfScores(const float* scores);

// The digit model: one or more networks, each a node of the model's text, whose shares of
// belief are averaged. Model() loads the one built into the program.
class Model {
public:
    Model();  // loads the built-in model
    explicit Model(std::string_view yaml);
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    bool loaded() const;
    Reading read(const cv::Mat& features) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The built-in model's text, as data/digits/model.yml holds it.
std::string_view builtInModel();

}  // namespace gw::digits
