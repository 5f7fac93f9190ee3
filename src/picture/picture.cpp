// SPDX-License-Identifier: GPL-3.0-or-later
// From a file to a puzzle: the header's size checked before any pixel is decoded, the
// picture shrunk to a working size, the grid found as the largest four-cornered outline
// whose inside shows the grid's lines, straightened, and its cells read one by one.
#include "picture/picture.h"

#include "picture/decode.h"
#include "picture/digits.h"
#include "picture/marks.h"
#include "snapshot/files.h"
#include "snapshot/messagetext.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace gw {
namespace {

// A picture file larger than this is refused unread: a photo of 100 megapixels takes less.
constexpr std::uintmax_t kMostFileBytes = 256u << 20;
// The grid is looked for with the picture's longer side at most this long.
constexpr int kWorkingSide = 1000;
// A straightened cell's side in pixels.
constexpr int kCellSide = 48;
constexpr int kGridSide = 9 * kCellSide;
// A grid narrower than this in the picture has cells too small to tell digits apart.
constexpr int kSmallestGrid = 9 * 20;
// Below this share of belief a digit is reported as unsure.
constexpr double kSure = 0.9;

std::uint32_t bigEndian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | std::uint8_t(b[at + std::size_t(i)]);
    return v;
}

std::optional<PictureHeader> jpegHeader(std::string_view b) {
    // Segment by segment up to the first start of frame, which carries the size.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (std::uint8_t(b[at]) != 0xFF) return std::nullopt;
        const std::uint8_t marker = std::uint8_t(b[at + 1]);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const std::size_t length = bigEndian(b, at + 2, 2);
        if (length < 2) return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return std::nullopt;
            return PictureHeader{int(bigEndian(b, at + 7, 2)), int(bigEndian(b, at + 5, 2))};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// The grid's four corners, in order from the top left clockwise.
std::array<cv::Point2f, 4> clockwise(const std::vector<cv::Point>& quad) {
    std::array<cv::Point2f, 4> corners;
    const auto bySum = [](const cv::Point& a, const cv::Point& b) { return a.x + a.y < b.x + b.y; };
    const auto byDiff = [](const cv::Point& a, const cv::Point& b) { return a.x - a.y < b.x - b.y; };
    corners[0] = *std::min_element(quad.begin(), quad.end(), bySum);
    corners[1] = *std::max_element(quad.begin(), quad.end(), byDiff);
    corners[2] = *std::max_element(quad.begin(), quad.end(), bySum);
    corners[3] = *std::min_element(quad.begin(), quad.end(), byDiff);
    return corners;
}

// Whether a straightened square shows the grid's eight inner lines each way: most of
// them must run across most of the square.
bool showsGridLines(const cv::Mat& square) {
    cv::Mat ink;
    cv::adaptiveThreshold(square, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, kCellSide / 2 | 1, 10);
    int lines = 0;
    const int reach = kCellSide / 10;
    for (int i = 1; i < 9; ++i) {
        const int at = i * kCellSide;
        int across = 0, down = 0;
        for (int t = 0; t < kGridSide; ++t) {
            bool h = false, v = false;
            for (int d = -reach; d <= reach; ++d) {
                h = h || ink.at<std::uint8_t>(at + d, t);
                v = v || ink.at<std::uint8_t>(t, at + d);
            }
            across += h;
            down += v;
        }
        lines += (across * 2 > kGridSide) + (down * 2 > kGridSide);
    }
    return lines >= 13;
}

struct FoundGrid {
    std::array<cv::Point2f, 4> corners;  // in the working picture
    cv::Mat square;                      // straightened, kGridSide²
};

std::optional<FoundGrid> findGrid(const cv::Mat& work) {
    cv::Mat smooth, ink;
    cv::GaussianBlur(work, smooth, cv::Size(5, 5), 0);
    const int block = std::max(work.cols, work.rows) / 40 | 1;
    cv::adaptiveThreshold(smooth, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, std::max(block, 11), 8);
    cv::dilate(ink, ink, cv::Mat());
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(ink, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    const double smallest = 0.04 * double(work.total());
    std::vector<std::pair<double, std::size_t>> bySize;
    for (std::size_t i = 0; i < contours.size(); ++i)
        if (const double area = cv::contourArea(contours[i]); area >= smallest) bySize.emplace_back(area, i);
    std::sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (bySize.size() > 8) bySize.resize(8);
    for (const auto& [area, i] : bySize) {
        std::vector<cv::Point> hull, quad;
        cv::convexHull(contours[i], hull);
        const double perimeter = cv::arcLength(hull, true);
        for (double share = 0.01; share <= 0.06 && quad.size() != 4; share += 0.01)
            cv::approxPolyDP(hull, quad, share * perimeter, true);
        if (quad.size() != 4 || !cv::isContourConvex(quad)) continue;
        FoundGrid grid;
        grid.corners = clockwise(quad);
        const cv::Point2f to[4] = {{0, 0}, {float(kGridSide), 0}, {float(kGridSide), float(kGridSide)}, {0, float(kGridSide)}};
        const cv::Mat warp = cv::getPerspectiveTransform(grid.corners.data(), to);
        cv::warpPerspective(work, grid.square, warp, cv::Size(kGridSide, kGridSide), cv::INTER_LINEAR,
                            cv::BORDER_REPLICATE);
        if (showsGridLines(grid.square)) return grid;
    }
    return std::nullopt;
}

// The picture's median grey: a dark one is light ink on a dark ground.
int medianGrey(const cv::Mat& grey) {
    std::array<std::int64_t, 256> histogram{};
    for (int y = 0; y < grey.rows; ++y) {
        const std::uint8_t* row = grey.ptr<std::uint8_t>(y);
        for (int x = 0; x < grey.cols; ++x) ++histogram[row[x]];
    }
    std::int64_t seen = 0;
    for (int v = 0; v < 256; ++v)
        if ((seen += histogram[std::size_t(v)]) * 2 >= std::int64_t(grey.total())) return v;
    return 255;
}

// Whether a PNG or JPEG file runs to its end: one cut short is refused rather than read
// in part, with a grey or black band where its end should be.
bool runsToItsEnd(std::string_view b) {
    if (b.starts_with("\x89PNG")) return b.ends_with(std::string_view("IEND\xAE\x42\x60\x82", 8));
    if (b.starts_with("\xFF\xD8")) {
        // Some cameras put bytes after the end marker; it is looked for near the end.
        const std::string_view tail = b.substr(b.size() > 4096 ? b.size() - 4096 : 0);
        return tail.find("\xFF\xD9") != std::string_view::npos;
    }
    return true;
}

PictureResult failure(PictureError::Kind kind, std::string message) { return {std::nullopt, {kind, std::move(message)}}; }

// Pencil marks: when most open cells of the straightened grid show marks in the usual
// layout, and none shows other ink, the open cells take the marks they show (the picture
// is a screenshot of a board being worked). Otherwise the picture's open cells are open.
void readMarks(const cv::Mat& square, Puzzle& puzzle) {
    std::array<std::uint16_t, kCells> found{};
    int open = 0, marked = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        if (puzzle.digit[std::size_t(cell)]) continue;
        ++open;
        const auto marks = marks::cellMarks(square(cv::Rect(cell % 9 * kCellSide, cell / 9 * kCellSide, kCellSide, kCellSide)));
        if (!marks) return;
        found[std::size_t(cell)] = *marks;
        marked += *marks != 0;
    }
    if (marked < 3 || marked * 2 < open) return;
    puzzle.marks = found;
    puzzle.hasMarks = true;
}

// The reading of a decoded picture; `quoted` names it in messages.
PictureResult readGrey(const cv::Mat& grey, const std::string& quoted);

}  // namespace

std::string cellLabel(int cell) {
    const char label[] = {'r', char('1' + cell / 9), 'c', char('1' + cell % 9), '\0'};
    return label;
}

std::optional<PictureError> pictureSizeError(std::int64_t width, std::int64_t height, const std::string& name) {
    const std::string size = quotedPath(name) + " is " + std::to_string(width) + " × " + std::to_string(height) + " pixels, ";
    if (width > 0 && height > 0 && width * height > kMostPicturePixels)
        return PictureError{PictureError::Kind::BadSize, size + "more than the " + std::to_string(kMostPicturePixels / 1'000'000) +
                                                             " megapixels a picture may have"};
    if (width < kSmallestSide || height < kSmallestSide)
        return PictureError{PictureError::Kind::BadSize, size + "too small to hold a grid (at least " +
                                                             std::to_string(kSmallestSide) + " each way)"};
    return std::nullopt;
}

std::optional<PictureHeader> pictureHeader(std::string_view b) {
    const auto starts = [&](std::string_view magic) { return b.substr(0, magic.size()) == magic; };
    if (starts("\x89PNG\r\n\x1a\n")) {
        if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
        return PictureHeader{int(std::min<std::uint32_t>(bigEndian(b, 16, 4), 1u << 30)),
                             int(std::min<std::uint32_t>(bigEndian(b, 20, 4), 1u << 30))};
    }
    if (starts("\xFF\xD8\xFF")) return jpegHeader(b);
    return std::nullopt;
}

PictureResult readPictureFile(const std::string& path) {
    std::error_code ec;
    const auto where = pathFromUtf8(path);
    const std::uintmax_t size = std::filesystem::file_size(where, ec);
    if (ec) return failure(PictureError::Kind::Unreadable, "cannot open " + quotedPath(path) + ": " + ec.message());
    if (size > kMostFileBytes)
        return failure(PictureError::Kind::BadSize,
                       quotedPath(path) + " is larger than the " + std::to_string(kMostFileBytes >> 20) +
                           " MiB a picture may take");
    std::ifstream in(where, std::ios::binary);
    std::string bytes(std::size_t(size), '\0');
    if (!in || !in.read(bytes.data(), std::streamsize(size)))
        return failure(PictureError::Kind::Unreadable, "cannot read " + quotedPath(path));
    return readPictureBytes(bytes, path);
}

PictureResult readPictureBytes(std::string_view bytes, const std::string& name) {
    const std::string quoted = quotedPath(name);
    const auto header = pictureHeader(bytes);
    if (!header) return failure(PictureError::Kind::NotPicture, quoted + " is not a picture (PNG or JPEG)");
    if (auto refusal = pictureSizeError(header->width, header->height, name)) return {std::nullopt, std::move(*refusal)};
    const std::string damaged = quoted + " is damaged: its picture cannot be decoded";
    if (!runsToItsEnd(bytes)) return failure(PictureError::Kind::NotPicture, damaged);
    const cv::Mat grey = decodeGrey(bytes);
    if (grey.empty() || grey.cols != header->width || grey.rows != header->height)
        return failure(PictureError::Kind::NotPicture, damaged);
    return readGrey(grey, quoted);
}

PictureResult readPictureGrey(const GreyPicture& picture, const std::string& name) {
    if (auto refusal = pictureSizeError(picture.width, picture.height, name)) return {std::nullopt, std::move(*refusal)};
    if (picture.pixels.size() != std::size_t(picture.width) * std::size_t(picture.height))
        return failure(PictureError::Kind::NotPicture, quotedPath(name) + " is damaged: its picture cannot be decoded");
    // OpenCV only reads these pixels: the Mat borrows them.
    const cv::Mat grey(picture.height, picture.width, CV_8UC1, const_cast<std::uint8_t*>(picture.pixels.data()));
    return readGrey(grey, quotedPath(name));
}

namespace {

PictureResult readGrey(const cv::Mat& grey, const std::string& quoted) {

    const double scale = std::min(1.0, double(kWorkingSide) / std::max(grey.cols, grey.rows));
    cv::Mat work;
    if (scale < 1)
        cv::resize(grey, work, cv::Size(), scale, scale, cv::INTER_AREA);
    else
        work = grey;
    if (medianGrey(work) < 110) cv::bitwise_not(work, work);

    const auto grid = findGrid(work);
    if (!grid) return failure(PictureError::Kind::NoGrid, "no grid found in " + quoted);

    double across = 1e9;
    for (std::size_t i = 0; i < 4; ++i)
        across = std::min(across, cv::norm(grid->corners[i] - grid->corners[(i + 1) % 4]) / scale);
    if (across < kSmallestGrid)
        return failure(PictureError::Kind::NoGrid, "the grid in " + quoted + " is too small to read: " +
                                                       std::to_string(int(across)) + " pixels across, at least " +
                                                       std::to_string(kSmallestGrid) + " needed");

    static const digits::Model model;
    if (!model.loaded()) return failure(PictureError::Kind::Unreadable, "this build carries no digit model to read " + quoted);
    PictureReading reading;
    for (int i = 0; i < 4; ++i)
        reading.corners[std::size_t(i)] = {grid->corners[std::size_t(i)].x / scale, grid->corners[std::size_t(i)].y / scale};
    for (int cell = 0; cell < kCells; ++cell) {
        const cv::Rect box(cell % 9 * kCellSide, cell / 9 * kCellSide, kCellSide, kCellSide);
        const auto ink = digits::cellInk(grid->square(box));
        if (!ink) continue;
        const digits::Reading read = model.read(digits::digitFeatures(*ink));
        reading.puzzle.digit[std::size_t(cell)] = std::uint8_t(read.digit);
        if (read.confidence < kSure) reading.unsure.push_back({cell, read.digit, read.second, read.confidence});
    }
    readMarks(grid->square, reading.puzzle);
    static_assert(kGridSide == kStraightenedSide);
    reading.straightened.assign(grid->square.datastart, grid->square.dataend);
    return {reading, {}};
}

}  // namespace

}  // namespace gw
