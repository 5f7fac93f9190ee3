// SPDX-License-Identifier: GPL-3.0-or-later
// The picture reader: the committed pictures (clean, photographed, light on dark, a
// typeface the model never saw, small and blurred, and from the reader's test set a page
// with two grids, photos at a slant in shadow, dark screenshots) read as the puzzles they
// show with every misreading among the unsure cells; on a page the largest grid; the grid's corners; what a cell's ink is; and
// every kind of file that is refused, with sizes checked before decoding.
#include "encode.h"
#include "picture/digits.h"
#include "picture/picture.h"
#include "support.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace gw {
namespace {

using picture_test::expectedPuzzles;
using picture_test::greyPicture;
using picture_test::jpegOf;
using picture_test::picturePath;
using picture_test::pngOf;
using test::readBytes;

std::string lineOf(const Puzzle& puzzle) {
    std::string line(81, '.');
    for (std::size_t i = 0; i < 81; ++i)
        if (puzzle.digit[i]) line[i] = char('0' + puzzle.digit[i]);
    return line;
}

// Pictures that must read exactly, with no unsure cell. (The JPEG photo of a Liberation
// Serif page reads right too, but one of its 1s is unsure to one of the model's networks.)
const char* const kExact[] = {"clean-dejavu.png", "dark-freesans.png"};

TEST(PictureReader, EveryTestPictureReadsWithNoSilentMistake) {
    const auto expected = expectedPuzzles();
    ASSERT_GE(expected.size(), 11u);
    int digits = 0, right = 0;
    for (const auto& [name, puzzle] : expected) {
        SCOPED_TRACE(name);
        const PictureResult result = readPictureFile(picturePath(name));
        ASSERT_TRUE(result.reading) << result.error.message;
        const PictureReading& reading = *result.reading;
        const std::string read = lineOf(reading.puzzle);
        std::vector<int> unsure;
        for (const UnsureCell& cell : reading.unsure) {
            unsure.push_back(cell.cell);
            EXPECT_EQ(read[std::size_t(cell.cell)], char('0' + cell.read));
            EXPECT_NE(cell.read, cell.also);
            EXPECT_GT(cell.confidence, 0.0);
            EXPECT_LT(cell.confidence, 1.0);
        }
        for (int i = 0; i < 81; ++i) {
            const char want = puzzle[std::size_t(i)], got = read[std::size_t(i)];
            const bool isUnsure = std::find(unsure.begin(), unsure.end(), i) != unsure.end();
            // An empty cell is never filled and a digit never lost; a wrong digit, and any
            // reading of two digits written over each other ('?'), is unsure.
            EXPECT_EQ(want == '.', got == '.') << cellLabel(i);
            if (want != got) {
                EXPECT_TRUE(isUnsure) << cellLabel(i);
            }
            if (want == '?') continue;
            digits += want != '.';
            right += want != '.' && want == got;
        }
        if (std::find(std::begin(kExact), std::end(kExact), name) != std::end(kExact)) {
            EXPECT_EQ(read, puzzle);
            EXPECT_TRUE(reading.unsure.empty());
        }
    }
    RecordProperty("digits", digits);
    RecordProperty("read_right", right);
    EXPECT_GE(right * 100, digits * 95);
}

TEST(PictureReader, CornersAreInThePicturesPixelsClockwiseFromTheTopLeft) {
    // The clean page puts the grid's outer lines' middles 77.6 and 562.4 pixels in; the
    // outline found is the lines' outer edge, half a line (2.3 pixels) and the search's
    // thickening of the ink further out.
    const PictureResult result = readPictureFile(picturePath("clean-dejavu.png"));
    ASSERT_TRUE(result.reading);
    const double near = 77.6, far = 562.4;
    const PicturePoint want[4] = {{near, near}, {far, near}, {far, far}, {near, far}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(result.reading->corners[std::size_t(i)].x, want[i].x, 5.0) << i;
        EXPECT_NEAR(result.reading->corners[std::size_t(i)].y, want[i].y, 5.0) << i;
    }
    // A picture shrunk for the search still answers in its own pixels: twice the size,
    // twice the corners.
    cv::Mat big;
    cv::resize(greyPicture("clean-dejavu.png"), big, cv::Size(), 2.5, 2.5, cv::INTER_CUBIC);
    const PictureResult scaled = readPictureBytes(pngOf(big), "big.png");
    ASSERT_TRUE(scaled.reading);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(scaled.reading->corners[std::size_t(i)].x, 2.5 * want[i].x, 12.5) << i;
    EXPECT_EQ(scaled.reading->puzzle, result.reading->puzzle);
}

TEST(PictureReader, OnAPageTheLargestGridIsThePuzzle) {
    // The page's puzzle is 9 cells of 38 to 51 pixels; yesterday's answer beside it, under
    // half that, and a crossword under it are smaller grids.
    const PictureResult result = readPictureFile(picturePath("page-000-850x1100-LiberationSerif-Regular.png"));
    ASSERT_TRUE(result.reading) << result.error.message;
    const auto& c = result.reading->corners;
    EXPECT_GT(c[1].x - c[0].x, 9 * 38 - 10);
    EXPECT_GT(c[3].y - c[0].y, 9 * 38 - 10);
    EXPECT_EQ(lineOf(result.reading->puzzle), expectedPuzzles().at("page-000-850x1100-LiberationSerif-Regular.png"));
    // The smaller 9×9 grid is counted, so that the reader can say the largest was read;
    // the crossword is no such grid.
    EXPECT_EQ(result.reading->otherGrids, 1);

    // In a photo of a page, the answer grid's lines are whole and the puzzle's faint and
    // broken: the answer grid is found first, and the puzzle still wins.
    const std::string photo = "photo-394-faint-broken-page-slant3-turn12-q30.jpg";
    const PictureResult page = readPictureFile(picturePath(photo));
    ASSERT_TRUE(page.reading) << page.error.message;
    EXPECT_EQ(lineOf(page.reading->puzzle), expectedPuzzles().at(photo));
    EXPECT_EQ(page.reading->otherGrids, 1);
}

TEST(PictureReader, LightInkOnADarkGroundReadsAsDarkOnLight) {
    cv::Mat inverted;
    cv::bitwise_not(greyPicture("photo-liberation.jpg"), inverted);
    const PictureResult result = readPictureBytes(pngOf(inverted), "dark.png");
    ASSERT_TRUE(result.reading) << result.error.message;
    EXPECT_EQ(lineOf(result.reading->puzzle), expectedPuzzles().at("photo-liberation.jpg"));
}

std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b += char((v >> shift) & 0xFF);
    return b + std::string("\x08\x00\x00\x00\x00", 5) + "crc!";
}

// The start of a BMP file of 24-bit pixels: its file and information headers.
std::string bmpHeader(std::uint32_t width, std::uint32_t height) {
    std::string b = "BM";
    const auto le = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xFF);
    };
    le(54 + width * height * 3, 4);
    le(0, 4);
    le(54, 4);
    le(40, 4);
    le(width, 4);
    le(height, 4);
    le(1, 2);
    le(24, 2);
    le(0, 4);
    le(width * height * 3, 4);
    for (int i = 0; i < 4; ++i) le(2835, 4);
    return b;
}

cv::Mat shrunk(const std::string& name, double scale) {
    cv::Mat small;
    cv::resize(greyPicture(name), small, cv::Size(), scale, scale, cv::INTER_AREA);
    return small;
}

TEST(PictureReader, RefusesWhatIsNoReadablePictureWithAClearMessage) {
    const std::string png = readBytes(picturePath("clean-dejavu.png"));
    const std::string jpeg = readBytes(picturePath("photo-liberation.jpg"));
    // A JPEG frame header announcing 12000 × 9000 after an application segment.
    const std::string hugeJpeg = std::string("\xFF\xD8\xFF\xE0\x00\x04..\xFF\xC0\x00\x11\x08\x23\x28\x2E\xE0", 17);
    using Kind = PictureError::Kind;
    const struct {
        const char* what;
        std::string bytes;
        Kind kind;
        const char* says;
    } cases[] = {
        {"text", "53..7....6..195....98....6.8...6...3\n", Kind::NotPicture, "\"x\" is not a picture (PNG or JPEG)"},
        {"empty file", "", Kind::NotPicture, "is not a picture"},
        {"PNG cut short", png.substr(0, png.size() / 2), Kind::NotPicture, "\"x\" is damaged"},
        {"JPEG cut short", jpeg.substr(0, jpeg.size() / 2), Kind::NotPicture, "is damaged"},
        {"PNG header alone", pngHeader(640, 640), Kind::NotPicture, "is damaged"},
        // Refused on the header's word, before any decoding: the rest is no picture at all.
        {"huge PNG", pngHeader(20000, 20000), Kind::BadSize, "\"x\" is 20000 × 20000 pixels, more than the 100 megapixels"},
        {"huge JPEG", hugeJpeg, Kind::BadSize, "is 12000 × 9000 pixels"},
        {"tiny PNG", pngOf(cv::Mat(40, 400, CV_8U, cv::Scalar(255))), Kind::BadSize,
         "is 400 × 40 pixels, too small to hold a grid (at least 50 each way)"},
        {"blank page", pngOf(cv::Mat(300, 300, CV_8U, cv::Scalar(250))), Kind::NoGrid, "no grid found in \"x\""},
        {"page without a grid", readBytes(picturePath("no-grid.png")), Kind::NoGrid, "no grid found"},
        {"grid of 12-pixel cells", pngOf(shrunk("clean-dejavu.png", 0.25)), Kind::NoGrid,
         "the grid in \"x\" is too small to read: 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PictureResult result = readPictureBytes(c.bytes, "x");
        ASSERT_FALSE(result.reading);
        EXPECT_EQ(int(result.error.kind), int(c.kind));
        EXPECT_NE(result.error.message.find(c.says), std::string::npos) << result.error.message;
    }
    const PictureResult missing = readPictureFile(picturePath("nothing-here.png"));
    ASSERT_FALSE(missing.reading);
    EXPECT_EQ(missing.error.kind, PictureError::Kind::Unreadable);
    EXPECT_EQ(missing.error.message.rfind("cannot open \"", 0), 0u) << missing.error.message;
}

TEST(PictureReader, HeaderSizesOfPngAndJpeg) {
    const struct {
        const char* what;
        std::string bytes;
        std::optional<std::pair<int, int>> size;
    } cases[] = {
        {"PNG", pngHeader(640, 480), std::pair{640, 480}},
        {"JPEG", jpegOf(cv::Mat(66, 77, CV_8U, cv::Scalar(128))), std::pair{77, 66}},
        {"JPEG without a frame", std::string("\xFF\xD8\xFF\xE0\x00\x04..", 8), std::nullopt},
        {"BMP", bmpHeader(90, 70) + std::string(90 * 70 * 3, '\x80'), std::nullopt},
        {"GIF", "GIF89a\x10\x00\x10\x00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto header = pictureHeader(c.bytes);
        ASSERT_EQ(header.has_value(), c.size.has_value());
        if (header) {
            EXPECT_EQ(std::pair(header->width, header->height), *c.size);
        }
    }
}

// A 48-pixel cell as the straightened grid gives it: paper, with what `draw` adds.
template <typename Draw>
cv::Mat cell(Draw draw) {
    cv::Mat grey(48, 48, CV_8U, cv::Scalar(235));
    draw(grey);
    return grey;
}

TEST(CellInk, EmptyCellsStayEmptyAndDigitsKeepTheirInk) {
    // Noise and the grid's lines, even two of them meeting in a corner a little inside the
    // cell, are no digit.
    EXPECT_FALSE(digits::cellInk(cell([](cv::Mat& g) { cv::randn(g, 235, 12); })));
    EXPECT_FALSE(digits::cellInk(cell([](cv::Mat& g) {
        cv::line(g, {0, 7}, {47, 7}, cv::Scalar(20), 3);
        cv::line(g, {7, 0}, {7, 47}, cv::Scalar(20), 3);
    })));
    // A faint, blurred digit beside a dark grid line is still a digit, without the line.
    const auto faint = digits::cellInk(cell([](cv::Mat& g) {
        cv::line(g, {0, 1}, {47, 1}, cv::Scalar(0), 4);
        cv::putText(g, "7", {14, 36}, cv::FONT_HERSHEY_SIMPLEX, 1.1, cv::Scalar(150), 3);
        cv::GaussianBlur(g, g, cv::Size(0, 0), 1.0);
    }));
    ASSERT_TRUE(faint);
    EXPECT_EQ(cv::countNonZero(faint->rowRange(0, 6)), 0);
    EXPECT_GT(cv::countNonZero(*faint), 60);
}

TEST(DigitModel, TheBuiltInModelLoadsAndADamagedOneDoesNot) {
    EXPECT_TRUE(digits::Model().loaded());
    EXPECT_FALSE(digits::Model("%YAML:1.0\nbroken: [").loaded());
    EXPECT_FALSE(digits::Model("").loaded());
}

// The built-in model is several networks; its belief in a digit is the mean of theirs, and
// a model with a node that is no network reads nothing rather than reading with the rest.
TEST(DigitModel, TheNetworksBeliefsAreAveraged) {
    const std::string text(digits::builtInModel());
    std::vector<std::size_t> starts;
    for (std::size_t at = text.find("\nnetwork"); at != std::string::npos; at = text.find("\nnetwork", at + 1))
        starts.push_back(at + 1);
    ASSERT_GE(starts.size(), 2u);
    const cv::Mat five = cell([](cv::Mat& g) {
        cv::putText(g, "5", {14, 36}, cv::FONT_HERSHEY_SIMPLEX, 1.0, cv::Scalar(20), 3, cv::LINE_AA);
    });
    const auto ink = digits::cellInk(five);
    ASSERT_TRUE(ink);
    const cv::Mat features = digits::digitFeatures(*ink);
    const digits::Reading whole = digits::Model().read(features);
    double sum = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        const digits::Model one("%YAML:1.0\n---\n" + text.substr(starts[i], end - starts[i]));
        ASSERT_TRUE(one.loaded()) << i;
        const digits::Reading reading = one.read(features);
        ASSERT_EQ(reading.digit, 5) << i;
        sum += reading.confidence;
    }
    EXPECT_EQ(whole.digit, 5);
    EXPECT_NEAR(whole.confidence, sum / double(starts.size()), 1e-9);
    EXPECT_FALSE(digits::Model(text + "network9:\n   format: 3\n").loaded());
}

TEST(DigitModel, ReadingTakesTheTwoStrongestScores) {
    const float scores[9] = {-1, -1, 0.2f, -1, 0.9f, -1, -1, -1, -1};
    const digits::Reading reading = digits::readingOfScores(scores);
    EXPECT_EQ(reading.digit, 5);
    EXPECT_EQ(reading.second, 3);
    EXPECT_GT(reading.confidence, 0.5);
    EXPECT_LT(reading.confidence, 0.99);
    const float tie[9] = {1, 1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_NEAR(digits::readingOfScores(tie).confidence, 0.5, 0.01);
}

}  // namespace
}  // namespace gw
