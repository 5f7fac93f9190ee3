// SPDX-License-Identifier: GPL-3.0-or-later
// From a file to a puzzle: the header's size checked before any pixel is decoded, the
// picture shrunk to a working size, the grid found as the largest four-cornered outline
// whose inside shows the grid's lines, straightened, and its cells read one by one.
#include "picture/picture.h"

#include "picture/decode.h"
#include "picture/digits.h"
#include "picture/greylevels.h"
#include "picture/marks.h"
#include "snapshot/files.h"
#include "snapshot/messagetext.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>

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

// How a picture's paper is told from its ink. Plainly, light paper is light grey: the median
// grey (most of a grid is paper) at least kLightPaper. In shadow a page can be darker than
// that all over: then ink is what stands out from the paper near it, darker or lighter, and
// whichever way it stands out more, summed over the picture, is the ink's way. The plain
// look is taken first, as it is the stricter: a smaller grid in shadow beside the puzzle
// does not pass it.
enum class Paper { Plain, Shaded };
constexpr int kLightPaper = 110;

bool lightPaper(const cv::Mat& grey, Paper paper) {
    if (paper == Paper::Plain) return GreyLevels(grey).at(0.5) >= kLightPaper;
    cv::Mat near, darker, lighter;
    cv::medianBlur(grey, near, 21);
    cv::subtract(near, grey, darker);
    cv::subtract(grey, near, lighter);
    return cv::sum(darker)[0] >= cv::sum(lighter)[0];
}

// The ink of a straightened square, 255 where ink is: smoothed first, so that the grain of
// paper and a JPEG's blocks stay out while faint lines stay in.
cv::Mat squareInk(const cv::Mat& square, int margin) {
    cv::Mat smooth, ink;
    cv::GaussianBlur(square, smooth, cv::Size(0, 0), 1.2);
    cv::adaptiveThreshold(smooth, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, kCellSide / 2 | 1, margin);
    return ink;
}

// Faint lines running across (or down) a square, 255 where one is: smoothed along their
// length, which keeps a line's darkness and evens out the grain beside it, a faint line is
// a thin ridge, darker than the paper a few pixels to either side of it. The paper beside
// a line (of light ink, on a dark picture) is darker on one side only, and is no ridge.
cv::Mat faintLines(const cv::Mat& square, bool across) {
    constexpr int kAside = 4, kFaint = 3;
    cv::Mat smooth, padded, faint;
    cv::blur(square, smooth, across ? cv::Size(15, 1) : cv::Size(1, 15));
    cv::copyMakeBorder(smooth, padded, kAside, kAside, kAside, kAside, cv::BORDER_REPLICATE);
    const cv::Rect here(kAside, kAside, square.cols, square.rows);
    const cv::Point aside = across ? cv::Point(0, kAside) : cv::Point(kAside, 0);
    cv::subtract(cv::min(padded(here - aside), padded(here + aside)), smooth, faint);
    cv::threshold(faint, faint, kFaint, 255, cv::THRESH_BINARY);
    return faint;
}

// A straightened square with its shadows and uneven light evened out: each pixel divided
// by the paper around it, so that a cell half in shadow is paper all over. The paper is
// the square closed (the lightest grey near each pixel, then the darkest of those), which
// takes the ink away and keeps a shadow's edge where it is; smoothed a little. Paper that
// is even already is left as it is.
cv::Mat evenedLight(const cv::Mat& square) {
    cv::Mat paper, even;
    cv::morphologyEx(square, paper, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(15, 15)));
    cv::GaussianBlur(paper, paper, cv::Size(0, 0), 3);
    double lightest = 0, darkest = 0;
    cv::minMaxLoc(paper, &darkest, &lightest);
    if (lightest - darkest <= 60) return square;
    cv::divide(square, paper, even, 235.0, CV_8U);
    return even;
}

// Whether a straightened square shows the grid's eight inner lines each way: most of
// them must run across most of the square, and clearly more ink must lie along them than
// along the cells' middles, which a page of text, dense everywhere, does not show.
// A grid taken for the puzzle must have its outer lines along the square's edges too; the
// smaller grids beside it are only counted, and their outlines are looked at as found.
struct LinesLook {
    bool faint = false;  // faint lines count too (a square fitted to its lines)
    bool edges = true;   // the outer lines must run along the edges
};
bool showsGridLines(const cv::Mat& straightened, LinesLook look) {
    // The lines are darker than the paper beside them, as the picture is turned here: in a
    // picture turned the wrong way, the paper beside light lines could pass for ink.
    double lineGrey = 0, besideGrey = 0;
    for (int i = 1; i < 9; ++i) {
        const int at = i * kCellSide;
        lineGrey += cv::mean(straightened.rowRange(at - 1, at + 2))[0] + cv::mean(straightened.colRange(at - 1, at + 2))[0];
        for (const int aside : {at - 10, at + 8})
            besideGrey += (cv::mean(straightened.rowRange(aside, aside + 2))[0] + cv::mean(straightened.colRange(aside, aside + 2))[0]) / 2;
    }
    if (lineGrey >= besideGrey) return false;
    // A square fitted to its lines has them looked for as its cells will be read, with
    // shadows evened out: a faint line in a shadow's dark part stands out from its own
    // paper there.
    const cv::Mat square = look.faint ? evenedLight(straightened) : straightened;
    // Sharp lines show best unsmoothed, faint ones smoothed: ink is either. Faint lines,
    // when they count, are looked for along their length.
    cv::Mat ink = squareInk(square, 6), sharp;
    cv::adaptiveThreshold(square, sharp, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, kCellSide / 2 | 1, 10);
    ink |= sharp;
    const cv::Mat inkAcross = look.faint ? faintLines(square, true) | ink : ink;
    const cv::Mat inkDown = look.faint ? faintLines(square, false) | ink : ink;
    // A fitted square has its lines where they belong; one as found, near there.
    const int reach = look.faint ? 2 : kCellSide / 10;
    // The share of the square's width (or height) whose band around `at` holds ink.
    const auto coverage = [&](int at, bool across) {
        int covered = 0;
        for (int t = 0; t < kGridSide; ++t) {
            bool any = false;
            for (int d = std::max(-reach, -at); d <= reach && at + d < kGridSide && !any; ++d)
                any = across ? inkAcross.at<std::uint8_t>(at + d, t) : inkDown.at<std::uint8_t>(t, at + d);
            covered += any;
        }
        return double(covered) / kGridSide;
    };
    int lines = 0, crowded = 0;
    double onLines = 0, between = 0;
    for (const bool across : {true, false}) {
        // The grid's outer lines run along the square's edges; a square a row off has a title
        // or the paper's margin there, and one with a corner astray has them aslant.
        if (look.edges && (coverage(0, across) <= 0.5 || coverage(kGridSide - 1, across) <= 0.5)) return false;
        for (int i = 1; i < 9; ++i) {
            const double c = coverage(i * kCellSide, across);
            lines += c > 0.5;
            onLines += c / 16;
        }
        for (int i = 0; i < 9; ++i) {
            const double c = coverage(i * kCellSide + kCellSide / 2, across);
            between += c / 18;
            // A cell's middle row crosses the lines and a digit or two between them; a row
            // of text crosses ink nearly all along.
            crowded += c > 0.92;
            // A grid fitted to faint lines may have run on into text beside it, whose rows
            // of words are ridges too: no row well inside a cell may run nearly all along.
            if (look.faint)
                for (int at = i * kCellSide + 8; at <= (i + 1) * kCellSide - 8; at += 4)
                    if (at != i * kCellSide + kCellSide / 2) crowded += coverage(at, across) > 0.85;
        }
    }
    return lines >= 13 && crowded == 0 && onLines - between > 0.25;
}

// Where the grid's ten lines lie along one side of a straightened square, from how much ink
// each row (or column) holds: the first line and the spacing that gather the most ink on
// ten evenly spaced rows. The outline found may hold more than the grid (the edge of the
// paper, a title run into it) or less, so the spacing may be from 0.6 to 1.3 of a cell;
// `expected` is where the outline puts the first line.
// The search is coarse first, then fine around the best. With `Fit::Near` only the fine
// search around the outline is made: the outline is trusted and only straightened onto
// its lines.
enum class Fit { Free, Near };
std::pair<double, double> fitLines(const std::vector<double>& profile, double expected, Fit fit) {
    const int n = int(profile.size());
    const auto at = [&](double t) {
        if (t < 0 || t > n - 1) return 0.0;
        const int i = std::min(n - 2, int(t));
        const double f = t - i;
        return profile[std::size_t(i)] * (1 - f) + profile[std::size_t(i + 1)] * f;
    };
    double best = -1, first = 0, step = kCellSide;
    // Ten lines a cell off would gather nearly as much, nine of them the grid's: what lies
    // one spacing outside counts against a fit, as no line runs there beside a grid.
    const auto tryLines = [&](double a, double d) {
        double sum = -at(a - d) - at(a + 10 * d);
        for (int i = 0; i <= 9; ++i) sum += at(a + i * d);
        for (int i = 0; i < 9; ++i) sum -= at(a + (i + 0.5) * d);
        if (sum > best) best = sum, first = a, step = d;
    };
    const auto nearOutline = [&] {
        for (double d = kCellSide - 1; d <= kCellSide + 1; d += 0.125)
            for (double a = expected - 2; a <= expected + 2; a += 0.25) tryLines(a, d);
    };
    if (fit == Fit::Near) {
        nearOutline();
        return {first, step};
    }
    for (double d = 0.6 * kCellSide; d <= 1.3 * kCellSide; d += 1)
        for (double a = 0; a + 9 * d <= n - 1; a += 2) tryLines(a, d);
    const double a0 = first, d0 = step;
    for (double d = d0 - 1; d <= d0 + 1; d += 0.125)
        for (double a = a0 - 2; a <= a0 + 2; a += 0.25) tryLines(a, d);
    // The outline as found, fitted finely, stands unless the search found clearly more
    // ink: ten lines a cell off gather nearly as much (nine of them are the grid's).
    const double found = best, foundFirst = first, foundStep = step;
    best = -1;
    nearOutline();
    if (found > 1.15 * best) return {foundFirst, foundStep};
    return {first, step};
}

using Contours = std::vector<std::vector<cv::Point>>;

struct FoundGrid {
    std::array<cv::Point2f, 4> corners;  // in the working picture
    cv::Mat square;                      // straightened, kGridSide²
    int others = 0;                      // smaller grids beside it in the picture
};

// The middle of a grid's outline.
cv::Point2f middleOf(const FoundGrid& grid) { return (grid.corners[0] + grid.corners[2]) * 0.5f; }

// Whether a point lies inside a grid's outline.
bool inside(const FoundGrid& grid, cv::Point2f point) {
    const std::vector<cv::Point2f> outline(grid.corners.begin(), grid.corners.end());
    return cv::pointPolygonTest(outline, point, false) >= 0;
}

// The corners of a square of `side` set `margin` in.
std::array<cv::Point2f, 4> squareCorners(float side, float margin = 0) {
    return {cv::Point2f{margin, margin}, {margin + side, margin}, {margin + side, margin + side}, {margin, margin + side}};
}

void straighten(const cv::Mat& work, FoundGrid& grid) {
    const auto to = squareCorners(kGridSide);
    const cv::Mat warp = cv::getPerspectiveTransform(grid.corners.data(), to.data());
    cv::warpPerspective(work, grid.square, warp, cv::Size(kGridSide, kGridSide), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
}

// The outline moved onto the grid's outer lines: the outline's inside, and a band a quarter
// of its size around it, straightened; the ten lines each way looked for there; and the
// corners where the outer ones meet taken back to the picture. Twice, as the first fit
// straightens the grid better for the second.
void fitToLines(const cv::Mat& work, FoundGrid& grid, Fit fit = Fit::Free) {
    constexpr int kMargin = kGridSide / 4, kWide = kGridSide + 2 * kMargin;
    for (int round = 0; round < 2; ++round) {
        const auto wide = squareCorners(kGridSide, kMargin);
        const cv::Mat warp = cv::getPerspectiveTransform(grid.corners.data(), wide.data());
        cv::Mat square;
        cv::warpPerspective(work, square, warp, cv::Size(kWide, kWide), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        // Only thin ink counts: the table beside the paper, a shadow's edge or a dark
        // margin are broad, and are taken away.
        cv::Mat ink = squareInk(square, 6), broad;
        cv::morphologyEx(ink, broad, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(9, 9)));
        ink &= ~broad;
        // Faint lines count as well, each way along its own lines.
        const cv::Mat inkAcross = ink | faintLines(square, true), inkDown = ink | faintLines(square, false);
        // A line is long runs of ink along its row; a digit or a word crosses the row in short
        // ones. Each row counts the ink in runs of a third of a cell or more.
        const auto runs = [&](const cv::Mat& m) {
            std::vector<double> profile(kWide, 0);
            constexpr int kLongRun = kCellSide / 3;
            for (int y = 0; y < kWide; ++y) {
                const std::uint8_t* row = m.ptr<std::uint8_t>(y);
                int run = 0;
                for (int x = 0; x <= kWide; ++x) {
                    if (x < kWide && row[x]) {
                        ++run;
                        continue;
                    }
                    if (run >= kLongRun) profile[std::size_t(y)] += run;
                    run = 0;
                }
            }
            // Spread a little, so that a spacing a pixel off still finds a thin line.
            std::vector<double> spread(kWide, 0);
            for (int y = 0; y < kWide; ++y)
                for (int d = -2; d <= 2; ++d)
                    if (y + d >= 0 && y + d < kWide)
                        spread[std::size_t(y)] += profile[std::size_t(y + d)] * (3 - std::abs(d));
            // A line is a narrow ridge of the profile; a block of text or a shadow's edge is a
            // broad plateau: only what stands above both sides counts.
            constexpr int kSide = 7;
            std::vector<double> ridge(kWide, 0);
            for (int y = kSide; y + kSide < kWide; ++y)
                ridge[std::size_t(y)] = std::max(0.0, spread[std::size_t(y)] - std::max(spread[std::size_t(y - kSide)],
                                                                                       spread[std::size_t(y + kSide)]));
            return ridge;
        };
        const std::vector<double> rows = runs(inkAcross), cols = runs(inkDown.t());
        const auto [y0, dy] = fitLines(rows, kMargin, fit);
        const auto [x0, dx] = fitLines(cols, kMargin, fit);
        const std::vector<cv::Point2f> inSquare = {{float(x0), float(y0)},
                                                   {float(x0 + 9 * dx), float(y0)},
                                                   {float(x0 + 9 * dx), float(y0 + 9 * dy)},
                                                   {float(x0), float(y0 + 9 * dy)}};
        std::vector<cv::Point2f> inPicture;
        cv::perspectiveTransform(inSquare, inPicture, warp.inv());
        std::copy(inPicture.begin(), inPicture.end(), grid.corners.begin());
    }
    straighten(work, grid);
}

// How many smaller grids lie outside the one found (the largest is the puzzle), so that the
// reader can say which one was read.
int gridsBeside(const cv::Mat& work, const Contours& contours, const FoundGrid& grid,
                double area, Paper paper) {
    std::vector<std::pair<double, std::size_t>> smaller;
    for (std::size_t j = 0; j < contours.size(); ++j)
        if (const double a = cv::contourArea(contours[j]); a >= 0.01 * double(work.total()) && a < area)
            smaller.emplace_back(a, j);
    std::sort(smaller.begin(), smaller.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    if (smaller.size() > 12) smaller.resize(12);
    std::vector<FoundGrid> counted;
    for (const auto& [otherArea, j] : smaller) {
        std::vector<cv::Point> otherHull, otherQuad;
        cv::convexHull(contours[j], otherHull);
        cv::approxPolyDP(otherHull, otherQuad, 0.03 * cv::arcLength(otherHull, true), true);
        if (otherQuad.size() != 4 || !cv::isContourConvex(otherQuad)) continue;
        FoundGrid other;
        other.corners = clockwise(otherQuad);
        const cv::Point2f middle = middleOf(other);
        const auto within = [&](const FoundGrid& g) { return inside(g, middle); };
        if (within(grid) || std::any_of(counted.begin(), counted.end(), within)) continue;
        straighten(work, other);
        if (lightPaper(other.square, paper) && showsGridLines(other.square, {.edges = false})) counted.push_back(std::move(other));
    }
    return int(counted.size());
}

// The outlines of the working picture's ink, thresholded with `margin`.
Contours inkOutlines(const cv::Mat& work, int margin, bool thinOnly) {
    cv::Mat smooth, ink;
    cv::GaussianBlur(work, smooth, cv::Size(5, 5), 0);
    const int block = std::max(work.cols, work.rows) / 40 | 1;
    cv::adaptiveThreshold(smooth, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, std::max(block, 11), margin);
    // With `thinOnly`, broad dark regions (the table beside the paper, a shadow's edge) are
    // no ink: taken away, they no longer join the grid's outline to the paper's.
    if (thinOnly) {
        cv::Mat broad;
        cv::morphologyEx(ink, broad, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(9, 9)));
        ink &= ~broad;
    }
    cv::dilate(ink, ink, cv::Mat());
    if (thinOnly) cv::morphologyEx(ink, ink, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(7, 7)));
    Contours contours;
    cv::findContours(ink, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    return contours;
}

// The largest outline among `contours` that shows a grid, its paper told as `paper` says.
std::optional<FoundGrid> findGrid(const cv::Mat& work, const Contours& contours, Paper paper) {
    const double smallest = 0.04 * double(work.total());
    std::vector<std::pair<double, std::size_t>> bySize;
    for (std::size_t i = 0; i < contours.size(); ++i)
        if (const double area = cv::contourArea(contours[i]); area >= smallest) bySize.emplace_back(area, i);
    std::sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (bySize.size() > 6) bySize.resize(6);
    std::vector<std::pair<FoundGrid, double>> outlines;
    for (const auto& [area, i] : bySize) {
        std::vector<cv::Point> hull, quad;
        cv::convexHull(contours[i], hull);
        const double perimeter = cv::arcLength(hull, true);
        for (double share = 0.01; share <= 0.06 && quad.size() != 4; share += 0.01)
            cv::approxPolyDP(hull, quad, share * perimeter, true);
        if (quad.size() != 4 || !cv::isContourConvex(quad)) continue;
        FoundGrid grid;
        grid.corners = clockwise(quad);
        straighten(work, grid);
        // A grid is light inside, as the picture is turned here: what is dark inside is
        // not looked at closer.
        if (!lightPaper(grid.square, paper)) continue;
        if (showsGridLines(grid.square, {})) {
            // A larger outline beside this grid that shows a grid once fitted to its lines
            // (broken lines or a shadow kept it from showing one as it was) is the puzzle,
            // and this one the smaller grid beside it. One that holds this grid is the
            // paper around it.
            const cv::Point2f middle = middleOf(grid);
            for (std::size_t k = 0; k < outlines.size() && k < 3; ++k) {
                auto& [larger, largerArea] = outlines[k];
                if (inside(larger, middle)) continue;
                fitToLines(work, larger);
                if (showsGridLines(larger.square, {.faint = true})) {
                    larger.others = gridsBeside(work, contours, larger, largerArea, paper);
                    return larger;
                }
            }
            grid.others = gridsBeside(work, contours, grid, area, paper);
            return grid;
        }
        outlines.emplace_back(std::move(grid), area);
    }
    // No outline shows the grid's lines as it is; one may be the grid run into the paper's
    // edge, a title or a shadow, and the grid is looked for inside and around it.
    if (outlines.size() > 3) outlines.resize(3);
    for (auto& [grid, area] : outlines) {
        FoundGrid asFound = grid;
        asFound.square = grid.square.clone();  // fitting straightens into the square it has
        fitToLines(work, grid);
        // Lines fitted freely may run on into text beside faint lines: an outline that shows
        // faint lines as it is, is then only straightened onto them.
        bool shows = showsGridLines(grid.square, {.faint = true});
        if (!shows && showsGridLines(asFound.square, {.faint = true})) {
            grid = std::move(asFound);
            fitToLines(work, grid, Fit::Near);
            shows = showsGridLines(grid.square, {.faint = true});
        }
        if (shows) {
            grid.others = gridsBeside(work, contours, grid, area, paper);
            return grid;
        }
    }
    return std::nullopt;
}

// The outlines the grid is looked for among: of the picture as it is (pass 0), then with
// thin ink only when the paper's edge or a shadow may have joined it (1), then with a lower
// bar for ink when faint lines left no outline (2).
Contours outlinesOfPass(const cv::Mat& work, int pass) {
    return pass == 0 ? inkOutlines(work, 8, false) : inkOutlines(work, pass == 1 ? 8 : 3, true);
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
    // Dark ink on light paper, or light on dark (a dark theme): the greys of the picture's
    // middle say which to try first (a photo of a page on a dark table is mostly table, but
    // its middle is the page), the other way is tried too, and a grid only counts when its
    // inside is light once the picture is turned the way it is read. Paper in shadow is
    // looked for after plain paper, as the picture is and with thin ink only (a lower bar
    // for ink found no more grids in shade, and a picture without a grid takes longer with
    // each look).
    cv::Mat inverted;
    cv::bitwise_not(work, inverted);
    const cv::Mat middle = work(cv::Rect(work.cols / 4, work.rows / 4, work.cols / 2, work.rows / 2));
    std::optional<FoundGrid> grid;
    // A grid found small beside the picture's size may be a smaller grid beside the puzzle,
    // whose faint or broken lines only a harder look finds: the looks go on until a grid
    // this large is found, and the largest grid found is the puzzle.
    const double settled = double(work.total()) / 8;
    const auto areaOf = [](const FoundGrid& g) {
        return cv::contourArea(std::vector<cv::Point2f>(g.corners.begin(), g.corners.end()));
    };
    // The outlines of each pass, either way, are found once and serve both looks at the paper.
    std::map<std::pair<const cv::Mat*, int>, Contours> outlines;
    for (const Paper paper : {Paper::Plain, Paper::Shaded}) {
        const auto sides = lightPaper(middle, paper) ? std::array{&work, &inverted} : std::array{&inverted, &work};
        for (int pass = 0; pass < (paper == Paper::Plain ? 3 : 2) && !(grid && areaOf(*grid) >= settled); ++pass)
            for (const cv::Mat* side : sides) {
                const auto key = std::pair(side, pass);
                if (!outlines.contains(key)) outlines[key] = outlinesOfPass(*side, pass);
                std::optional<FoundGrid> found = findGrid(*side, outlines[key], paper);
                if (found && lightPaper(found->square, paper)) {
                    // The same grid found again, or one inside it, is no larger one.
                    if (!grid || areaOf(*found) > 1.5 * areaOf(*grid)) {
                        if (grid && !inside(*found, middleOf(*grid)))
                            found->others = std::max(found->others, 1);
                        grid = std::move(found);
                    }
                    break;
                }
                // The harder looks (thin ink only, a lower bar) are taken the likelier way only.
                if (pass > 0) break;
            }
        if (grid && areaOf(*grid) >= settled) break;
    }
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
    grid->square = evenedLight(grid->square);
    for (int i = 0; i < 4; ++i)
        reading.corners[std::size_t(i)] = {grid->corners[std::size_t(i)].x / scale, grid->corners[std::size_t(i)].y / scale};
    reading.otherGrids = grid->others;
    for (int cell = 0; cell < kCells; ++cell) {
        const cv::Rect box(cell % 9 * kCellSide, cell / 9 * kCellSide, kCellSide, kCellSide);
        const auto ink = digits::cellInk(grid->square(box));
        if (!ink) {
            // A cell empty at the usual bar may hold a thin digit in a light ink: one that
            // shows at the faint bar is placed for the user to confirm, never as sure.
            if (const auto faint = digits::cellInk(grid->square(box), digits::Bar::Faint)) {
                const digits::Reading read = model.read(digits::digitFeatures(*faint));
                reading.puzzle.digit[std::size_t(cell)] = std::uint8_t(read.digit);
                reading.unsure.push_back({cell, read.digit, 0, std::min(read.confidence, 0.5)});
            }
            continue;
        }
        digits::Reading read = model.read(digits::digitFeatures(*ink));
        // The cell read again cut a little off to each side: a digit whose reading changes
        // with a few pixels of the cut is not one to be sure of. Its belief is then the least
        // of the readings', at most a half, and the other digit seen is the next likeliest.
        for (const cv::Point shift : {cv::Point(-3, -3), cv::Point(3, 3), cv::Point(3, -3), cv::Point(-3, 3)}) {
            const cv::Rect moved = (box + shift) & cv::Rect(0, 0, kGridSide, kGridSide);
            const auto again = digits::cellInk(grid->square(moved));
            if (!again) continue;
            const digits::Reading other = model.read(digits::digitFeatures(*again));
            if (other.digit != read.digit) {
                read.confidence = std::min({read.confidence, 1 - other.confidence, 0.5});
                read.second = other.digit;
            }
        }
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
