// SPDX-License-Identifier: GPL-3.0-or-later
// The picture reader's test set, drawn at run time: screenshots of the window's grid in
// its light and dark themes at several zooms and typefaces, pages laid out as a newspaper
// or a PDF lays out a puzzle (text, and smaller grids beside the puzzle), and photo-like
// pictures of printed puzzles (seen at a slant, turned, blurred, noisy, shadowed, lit
// unevenly, on grainy paper, with faint or broken lines, saved as JPEG down to quality 30).
// Every picture comes from its kind and number alone, through fixed seeds, so the set is
// the same on every run; its puzzles and seeds are not the ones the digit model learns from.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace gw::testset {

enum class Kind { Render, Page, Photo };
inline constexpr Kind kKinds[] = {Kind::Render, Kind::Page, Kind::Photo};
const char* kindName(Kind kind);

struct Picture {
    std::string name;    // a file name that tells what the picture is
    Kind kind = Kind::Render;
    std::string puzzle;  // the puzzle it shows, 81 characters, '.' for an empty cell
    std::string bytes;   // the file: PNG, or JPEG for photos
};

class Maker {
public:
    // `fonts` is the folder of Debian's TrueType fonts (/usr/share/fonts/truetype).
    explicit Maker(const std::filesystem::path& fonts);
    ~Maker();
    Maker(const Maker&) = delete;
    Maker& operator=(const Maker&) = delete;

    // The picture `index` of a kind. A photo is 1600 × 1200 or the other way up, or with
    // `twelveMegapixels` 4000 × 3000.
    Picture make(Kind kind, int index, bool twelveMegapixels = false);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gw::testset
