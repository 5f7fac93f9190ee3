// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the picture reader: whatever bytes a file holds, reading it ends with a reading
// or one error of one line, never a crash; a header's size is taken only from bytes the
// file has; a reading holds digits 1-9, unsure cells in reading order whose likeliest
// digit is the one in the puzzle, and corners that are numbers.
#include "boardcheck.h"

#include "picture/picture.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

using gw::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto header = gw::pictureHeader(bytes))
        require(header->width >= 0 && header->height >= 0, "a negative size in a header");
    const gw::PictureResult result = gw::readPictureBytes(bytes, "fuzz");
    if (!result.reading) {
        const std::string& said = result.error.message;
        require(!said.empty() && said.find('\n') == std::string::npos, "an error not of one line");
        return 0;
    }
    const gw::PictureReading& reading = *result.reading;
    for (const std::uint8_t digit : reading.puzzle.digit) require(digit <= 9, "a digit out of range");
    int last = -1;
    for (const gw::UnsureCell& cell : reading.unsure) {
        require(cell.cell > last && cell.cell < 81, "unsure cells out of order");
        last = cell.cell;
        require(reading.puzzle.digit[std::size_t(cell.cell)] == cell.read, "an unsure cell unlike its digit");
        require(cell.read != cell.also && cell.confidence >= 0 && cell.confidence < 1, "an unsure reading out of range");
    }
    for (const gw::PicturePoint& corner : reading.corners)
        require(std::isfinite(corner.x) && std::isfinite(corner.y), "a corner that is no number");
    return 0;
}
