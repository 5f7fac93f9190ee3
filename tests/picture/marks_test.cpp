// SPDX-License-Identifier: GPL-3.0-or-later
// Pencil marks read off screenshots of a board being worked, at two zooms, come in as
// the sukaku format brings them; a picture without marks reads as its digits alone, and
// the line of a cell's marks does not pass for marks.
#include "formats/puzzlewriter.h"
#include "picture/marks.h"
#include "picture/picture.h"
#include "picture/support.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

namespace gw::picture_test {
namespace {

// The board that entering the puzzle 53..7....6..195… leaves, in the sukaku format.
const std::string kWorked =
    "....5......3......12.4......2...6.........7...2.4.6.8.1..4...8912.4....9.2.4...8......6....2.4..7...2.4..7..1................9....5......34..78..234......2.4..78.12...............9.......8..23........34......2.4.....1.345.7.......6....2.4..7.........8.12..5....12..5...9....5.7.9.....6...1..4..7.....45.7.9.2.45...9..3.........4......2..5.....2..56..9.......8.....5......3..........5.7.9.2..5...91..............7..1...5....1.3.5...9....5...9.2.......1..4........45..89...45...9.....6...1.3.....9.....6...1.345.7.9..3.5.7....3.5..........7...2..............8....4......23.......2....78..23...7.....4.....1................9..3..6.....3..........5....123......12.45....12345.....23.56..........8..2...6...1.34.6.........7..........9";

TEST(PictureMarks, ScreenshotsOfAWorkedBoardReadWithTheirMarks) {
    for (const char* name : {"screenshot-marks-100.png", "screenshot-marks-150.png"}) {
        SCOPED_TRACE(name);
        const PictureResult result = readPictureFile(picturePath(name));
        ASSERT_TRUE(result.reading) << result.error.message;
        EXPECT_TRUE(result.reading->puzzle.hasMarks);
        std::string text = writePuzzle(result.reading->puzzle, Format::Sukaku);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        EXPECT_EQ(text, kWorked);
    }
}

TEST(PictureMarks, PicturesWithoutMarksReadAsDigitsAlone) {
    for (const auto& [name, puzzle] : expectedPuzzles()) {
        SCOPED_TRACE(name);
        const PictureResult result = readPictureFile(picturePath(name));
        ASSERT_TRUE(result.reading) << result.error.message;
        EXPECT_FALSE(result.reading->puzzle.hasMarks);
    }
}

// One cell drawn by hand: marks where they belong, then what is no mark.
TEST(PictureMarks, ACellsInkIsMarksOnlyInTheUsualLayout) {
    const auto cell = [] {
        cv::Mat c(48, 48, CV_8U, cv::Scalar(255));
        cv::rectangle(c, {0, 0}, {47, 47}, cv::Scalar(0), 1);  // the cell's lines
        return c;
    };
    const auto mark = [](cv::Mat& c, int digit) {
        const cv::Point at(3 + (digit - 1) % 3 * 15 + 4, 3 + (digit - 1) / 3 * 15 + 11);
        cv::putText(c, std::to_string(digit), at, cv::FONT_HERSHEY_SIMPLEX, 0.3, cv::Scalar(90), 1, cv::LINE_AA);
    };
    cv::Mat empty = cell();
    EXPECT_EQ(marks::cellMarks(empty), std::optional<std::uint16_t>(0));

    cv::Mat some = cell();
    for (const int d : {1, 5, 9}) mark(some, d);
    EXPECT_EQ(marks::cellMarks(some), std::optional<std::uint16_t>(0x111));

    cv::Mat big = cell();
    cv::putText(big, "7", {14, 38}, cv::FONT_HERSHEY_SIMPLEX, 1.1, cv::Scalar(0), 2, cv::LINE_AA);
    EXPECT_FALSE(marks::cellMarks(big)) << "a digit is no mark";

    cv::Mat stroke = cell();
    cv::line(stroke, {12, 24}, {36, 24}, cv::Scalar(0), 2);
    EXPECT_FALSE(marks::cellMarks(stroke)) << "a stroke across the ninths is no mark";
}

}  // namespace
}  // namespace gw::picture_test
