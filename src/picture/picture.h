// SPDX-License-Identifier: GPL-3.0-or-later
// A 9×9 puzzle read off a picture: a photo or a screenshot of a printed or drawn grid.
// The grid is found, straightened, cut into cells, and each cell is either empty or one
// digit read by the digit model, with how sure the reading is.
#pragma once

#include "formats/puzzle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// Pictures larger than this are refused before they are decoded, and smaller than
// kSmallestSide on either side are too small to hold a readable grid.
inline constexpr std::int64_t kMostPicturePixels = 100'000'000;
inline constexpr int kSmallestSide = 50;

// A cell whose digit is not certain: the likeliest reading, the next one, and the
// likeliest reading's share of the model's belief (0..1).
struct UnsureCell {
    int cell = 0;  // reading order, 9·row + column
    int read = 0;
    int also = 0;
    double confidence = 0;
};

struct PicturePoint {
    double x = 0, y = 0;
};

// The side in pixels of the straightened grid that a reading carries.
inline constexpr int kStraightenedSide = 432;

struct PictureReading {
    // Every digit read, unsure ones included with their likeliest reading; empty cells 0.
    Puzzle puzzle;
    std::vector<UnsureCell> unsure;       // in reading order
    std::array<PicturePoint, 4> corners;  // of the grid, clockwise from the top left, in the picture's pixels
    // The grid as it was read: straightened to kStraightenedSide² grey pixels, row after
    // row, dark ink on a light ground.
    std::vector<std::uint8_t> straightened;
    // Smaller grids found beside the one read (the largest is the puzzle).
    int otherGrids = 0;
};

// What went wrong: the file is missing or unreadable, is no picture this reader knows, has
// a size outside the limits, or holds no grid.
struct PictureError {
    enum class Kind { Unreadable, NotPicture, BadSize, NoGrid } kind = Kind::Unreadable;
    std::string message;  // one line, naming the file
};

struct PictureResult {
    std::optional<PictureReading> reading;
    PictureError error;  // when there is no reading
};

// The width and height that a file's header announces, read without decoding its pixels:
// PNG and JPEG. Nothing when the file is neither or its header is damaged.
struct PictureHeader {
    int width = 0, height = 0;
};
std::optional<PictureHeader> pictureHeader(std::string_view bytes);

// A picture already decoded to 8-bit grey, row after row with no padding.
struct GreyPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

// The refusal of a picture whose size is outside the limits, before it is decoded; `name`
// is what the message calls it. Nothing when the size is fine.
std::optional<PictureError> pictureSizeError(std::int64_t width, std::int64_t height, const std::string& name);

// Reads a picture that something else has decoded (the window's image reader, say).
PictureResult readPictureGrey(const GreyPicture& picture, const std::string& name);

// Reads the picture in the file at `path` (UTF-8).
PictureResult readPictureFile(const std::string& path);

// Reads a picture held in memory; `name` is what messages call it.
PictureResult readPictureBytes(std::string_view bytes, const std::string& name);

// The one-line form of a cell's name, "r3c7".
std::string cellLabel(int cell);

}  // namespace gw
