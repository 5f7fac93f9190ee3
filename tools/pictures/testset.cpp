// SPDX-License-Identifier: GPL-3.0-or-later
#include "testset.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

namespace gw::testset {
namespace {

constexpr double kPi = 3.141592653589793;

// Uniform numbers from the standard's Mersenne Twister, whose output the standard fixes,
// without the library's distributions, whose arithmetic it leaves open.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    double uniform() { return double(engine_() >> 5) / 134217728.0; }
    double between(double low, double high) { return low + (high - low) * uniform(); }
    int below(int n) { return std::min(n - 1, int(uniform() * n)); }
    bool chance(double p) { return uniform() < p; }
    double normal() {
        const double a = std::max(uniform(), 1e-12), b = uniform();
        return std::sqrt(-2 * std::log(a)) * std::cos(2 * kPi * b);
    }

private:
    std::mt19937 engine_;
};

// Typefaces for the digits: most of them the model learns from, some it never sees
// (condensed, narrow, monospaced bold).
const char* const kDigitFaces[] = {
    "dejavu/DejaVuSans.ttf",
    "dejavu/DejaVuSans-Bold.ttf",
    "dejavu/DejaVuSerif.ttf",
    "dejavu/DejaVuSansCondensed-Bold.ttf",
    "dejavu/DejaVuSerifCondensed.ttf",
    "liberation/LiberationSans-Regular.ttf",
    "liberation/LiberationSans-Bold.ttf",
    "liberation/LiberationSerif-Regular.ttf",
    "liberation/LiberationSansNarrow-Bold.ttf",
    "liberation/LiberationMono-Bold.ttf",
    "freefont/FreeSans.ttf",
    "freefont/FreeSerif.ttf",
    "freefont/FreeSansBold.ttf",
    "freefont/FreeMono.ttf",
};
const char* const kTextFaces[] = {"dejavu/DejaVuSerif.ttf", "liberation/LiberationSerif-Regular.ttf",
                                  "liberation/LiberationSans-Regular.ttf", "freefont/FreeSerif.ttf"};
const char* const kWords[] = {"the",   "council", "will",    "meet",  "on",     "Tuesday", "to",      "discuss",
                              "plans", "for",     "a",       "new",   "bridge", "across",  "river",   "weather",
                              "rain",  "later",   "in",      "week",  "puzzle", "answer",  "every",   "row",
                              "and",   "column",  "holds",   "digits", "once",  "yesterday", "market", "prices",
                              "rose",  "sharply", "while",   "shares", "fell",  "sports",  "results", "page"};

class Fonts {
public:
    explicit Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {
        if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType does not start");
    }
    ~Fonts() {
        for (auto& [name, face] : faces_) FT_Done_Face(face);
        FT_Done_FreeType(library_);
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    FT_Face face(const std::string& name) {
        if (auto it = faces_.find(name); it != faces_.end()) return it->second;
        FT_Face face = nullptr;
        if (FT_New_Face(library_, (folder_ / name).string().c_str(), 0, &face))
            throw std::runtime_error("cannot open the font " + (folder_ / name).string());
        return faces_[name] = face;
    }

private:
    std::filesystem::path folder_;
    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
};

// Coverage (0..255) laid on the picture in `ink`, at `at`.
void lay(cv::Mat& page, const FT_Bitmap& bitmap, cv::Point at, int ink) {
    for (int y = 0; y < int(bitmap.rows); ++y)
        for (int x = 0; x < int(bitmap.width); ++x) {
            const int py = at.y + y, px = at.x + x;
            if (py < 0 || px < 0 || py >= page.rows || px >= page.cols) continue;
            const int c = bitmap.buffer[y * bitmap.pitch + x];
            std::uint8_t& p = page.at<std::uint8_t>(py, px);
            p = std::uint8_t((p * (255 - c) + ink * c + 127) / 255);
        }
}

// A digit whose ink is `height` pixels tall, centred on `centre`.
void drawDigit(cv::Mat& page, FT_Face face, char digit, double height, cv::Point2d centre, int ink) {
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::max(4.0, height / 0.73)));
    if (FT_Load_Char(face, FT_ULong(digit), FT_LOAD_RENDER)) throw std::runtime_error("a digit the font lacks");
    const FT_Bitmap& b = face->glyph->bitmap;
    lay(page, b, cv::Point(int(std::lround(centre.x - b.width / 2.0)), int(std::lround(centre.y - b.rows / 2.0))), ink);
}

// A line of text from `at` (its baseline's left end); where it ends.
int drawText(cv::Mat& page, FT_Face face, const std::string& text, cv::Point at, int pixels, int ink) {
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels));
    int x = at.x;
    for (const char c : text) {
        if (FT_Load_Char(face, FT_ULong(static_cast<unsigned char>(c)), FT_LOAD_RENDER)) continue;
        const FT_GlyphSlot g = face->glyph;
        lay(page, g->bitmap, cv::Point(x + g->bitmap_left, at.y - g->bitmap_top), ink);
        x += int(g->advance.x >> 6);
    }
    return x;
}

// Running text filling `box`, line after line.
void drawParagraphs(cv::Mat& page, FT_Face face, cv::Rect box, int pixels, int ink, Random& random) {
    const int leading = pixels * 13 / 10;
    for (int y = box.y + pixels; y + pixels / 3 < box.y + box.height; y += leading) {
        int x = box.x;
        if (random.chance(0.12)) x += pixels * 2;  // a new paragraph
        while (true) {
            const std::string word = kWords[random.below(int(std::size(kWords)))];
            if (x + int(word.size()) * pixels * 6 / 10 > box.x + box.width) break;
            x = drawText(page, face, word, {x, y}, pixels, ink) + pixels / 3;
        }
    }
}

// A puzzle of our own: a solved grid shuffled by the moves that keep it solved (digits
// renamed, rows and columns swapped within their bands, bands swapped), then a share of
// its cells kept as givens.
std::string makePuzzle(Random& random) {
    std::array<int, 9> rename{}, rows{}, cols{};
    for (int i = 0; i < 9; ++i) rename[std::size_t(i)] = i + 1;
    for (int i = 8; i > 0; --i) std::swap(rename[std::size_t(i)], rename[std::size_t(random.below(i + 1))]);
    const auto order = [&](std::array<int, 9>& line) {
        std::array<int, 3> band{0, 1, 2};
        for (int i = 2; i > 0; --i) std::swap(band[std::size_t(i)], band[std::size_t(random.below(i + 1))]);
        for (int b = 0; b < 3; ++b) {
            std::array<int, 3> in{0, 1, 2};
            for (int i = 2; i > 0; --i) std::swap(in[std::size_t(i)], in[std::size_t(random.below(i + 1))]);
            for (int k = 0; k < 3; ++k) line[std::size_t(3 * b + k)] = 3 * band[std::size_t(b)] + in[std::size_t(k)];
        }
    };
    order(rows);
    order(cols);
    const double kept = random.between(0.28, 0.5);
    std::string puzzle(81, '.');
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int R = rows[std::size_t(r)], C = cols[std::size_t(c)];
            const int value = (R * 3 + R / 3 + C) % 9;
            if (random.chance(kept)) puzzle[std::size_t(9 * r + c)] = char('0' + rename[std::size_t(value)]);
        }
    return puzzle;
}

struct GridLook {
    double cell = 40;  // pixels
    int paper = 255, ink = 20, thin = 1, thick = 3, thinInk = 20, thickInk = 20;
    int entered = 20;       // the ink of digits the player entered (the window's blue, in grey)
    double digitShare = 0.6;  // a digit's height as a share of the cell
    std::string face;
    double broken = 0;  // the share of each line lost in gaps
};

// A filled rectangle with sub-pixel edges drawn as whole pixels.
void bar(cv::Mat& page, double x0, double y0, double x1, double y1, int grey) {
    const cv::Rect r(int(std::lround(x0)), int(std::lround(y0)), std::max(1, int(std::lround(x1 - x0))),
                     std::max(1, int(std::lround(y1 - y0))));
    page(r & cv::Rect(0, 0, page.cols, page.rows)).setTo(grey);
}

// The grid with its top left corner (the middle of its outer lines) at `at`.
void drawGrid(cv::Mat& page, cv::Point2d at, const std::string& puzzle, const GridLook& look, Fonts& fonts,
              Random& random, const std::string& enteredCells = {}) {
    const double side = 9 * look.cell;
    for (int i = 0; i <= 9; ++i) {
        const bool thick = i % 3 == 0;
        const double w = thick ? look.thick : look.thin;
        const int grey = thick ? look.thickInk : look.thinInk;
        const double p = i * look.cell - w / 2;
        const double reach = side + look.thick / 2.0;
        bar(page, at.x - look.thick / 2.0, at.y + p, at.x + reach, at.y + p + w, grey);
        bar(page, at.x + p, at.y - look.thick / 2.0, at.x + p + w, at.y + reach, grey);
    }
    if (look.broken > 0) {
        // Gaps along every line, as worn print or a dry pen leaves them.
        for (int i = 0; i <= 9; ++i)
            for (int across = 0; across < 2; ++across) {
                double t = random.between(0, look.cell);
                while (t < side) {
                    const double gap = random.between(0.1, 0.5) * look.cell * look.broken * 2;
                    const double p = at.y * (1 - across) + at.x * across + i * look.cell;
                    const double w = (i % 3 == 0 ? look.thick : look.thin) / 2.0 + 1;
                    if (across == 0)
                        bar(page, at.x + t, p - w, at.x + t + gap, p + w, look.paper);
                    else
                        bar(page, p - w, at.y + t, p + w, at.y + t + gap, look.paper);
                    t += gap + random.between(0.5, 2.5) * look.cell;
                }
            }
    }
    FT_Face face = fonts.face(look.face);
    for (int i = 0; i < 81; ++i) {
        const char c = puzzle[std::size_t(i)];
        if (c < '1' || c > '9') continue;
        const int ink = !enteredCells.empty() && enteredCells[std::size_t(i)] == 'e' ? look.entered : look.ink;
        drawDigit(page, face, c, look.digitShare * look.cell,
                  {at.x + (i % 9 + 0.5) * look.cell, at.y + (i / 9 + 0.5) * look.cell}, ink);
    }
}

std::string png(const cv::Mat& picture) {
    std::vector<std::uint8_t> bytes;
    cv::imencode(".png", picture, bytes, {cv::IMWRITE_PNG_COMPRESSION, 6});
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string jpeg(const cv::Mat& picture, int quality) {
    std::vector<std::uint8_t> bytes;
    cv::imencode(".jpg", picture, bytes, {cv::IMWRITE_JPEG_QUALITY, quality});
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string numbered(const char* kind, int index, const std::string& what) {
    char n[8];
    std::snprintf(n, sizeof n, "%03d", index);
    return std::string(kind) + "-" + n + "-" + what;
}

std::string faceName(const std::string& file) {
    std::string name = file.substr(file.find('/') + 1);
    return name.substr(0, name.find('.'));
}

// A screenshot of the window's grid: a light or a dark theme, a zoom from small to large,
// some digits entered by the player in the lighter ink of the window's blue.
Picture render(int index, Fonts& fonts) {
    Random random(0x52000000u + std::uint32_t(index));
    Picture picture;
    picture.kind = Kind::Render;
    picture.puzzle = makePuzzle(random);
    const bool dark = index % 2 == 1;
    GridLook look;
    look.cell = 22 + random.below(60);
    look.face = kDigitFaces[std::size_t(index / 2) % std::size(kDigitFaces)];
    look.digitShare = random.between(0.5, 0.72);
    look.thin = 1 + (look.cell > 50 && random.chance(0.5));
    look.thick = look.thin + 1 + random.below(3);
    if (dark) {
        look.paper = 30 + random.below(20);
        look.ink = 215 + random.below(40);
        look.entered = 150 + random.below(40);
        look.thinInk = 80 + random.below(30);
        look.thickInk = 150 + random.below(60);
    } else {
        look.paper = 240 + random.below(16);
        look.ink = random.below(40);
        look.entered = 70 + random.below(40);
        look.thinInk = 120 + random.below(80);
        look.thickInk = random.below(60);
    }
    std::string entered(81, 'g');
    for (char& e : entered)
        if (random.chance(0.3)) e = 'e';
    const int margin = int(look.cell * random.between(0.2, 2.0));
    const int side = int(9 * look.cell) + 2 * margin;
    const int band = random.chance(0.5) ? int(look.cell) : 0;  // a toolbar above
    cv::Mat shot(side + band, side + int(random.between(0, 4) * look.cell), CV_8U, cv::Scalar(look.paper));
    if (band) {
        shot.rowRange(0, band).setTo(dark ? look.paper + 15 : look.paper - 20);
        drawText(shot, fonts.face("dejavu/DejaVuSans.ttf"), "Gridwinkle  Puzzle  Think  Hint  Check",
                 {8, band * 2 / 3}, std::max(9, band / 3), dark ? 200 : 40);
    }
    drawGrid(shot, {double(margin), double(margin + band)}, picture.puzzle, look, fonts, random, entered);
    picture.name = numbered("render", index, std::string(dark ? "dark" : "light") + "-" +
                                                 std::to_string(int(look.cell)) + "px-" + faceName(look.face) + ".png");
    picture.bytes = png(shot);
    return picture;
}

// A small grid of a crossword beside the puzzle: black squares among white ones.
void drawCrossword(cv::Mat& page, cv::Rect box, int ink, Random& random) {
    const int n = 11;
    const double cell = double(std::min(box.width, box.height)) / n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (random.chance(0.18))
                bar(page, box.x + c * cell, box.y + r * cell, box.x + (c + 1) * cell, box.y + (r + 1) * cell, ink);
    for (int i = 0; i <= n; ++i) {
        bar(page, box.x, box.y + i * cell, box.x + n * cell + 1, box.y + i * cell + 1, ink);
        bar(page, box.x + i * cell, box.y, box.x + i * cell + 1, box.y + n * cell + 1, ink);
    }
}

GridLook printedLook(Random& random, int paper) {
    GridLook look;
    look.face = kDigitFaces[std::size_t(random.below(int(std::size(kDigitFaces))))];
    look.paper = paper;
    look.ink = random.below(50);
    look.entered = look.ink;
    look.digitShare = random.between(0.52, 0.72);
    look.thinInk = look.ink + random.below(60);
    look.thickInk = look.ink;
    return look;
}

// A page as a newspaper or a PDF gives it: a title, columns of text, the puzzle, and a
// smaller grid or two beside it (yesterday's answer, a crossword). The puzzle's grid is
// the largest 9×9 on the page; `gridAt` is where its top left corner went.
cv::Mat drawPage(const std::string& puzzle, const GridLook& look, cv::Size size, Fonts& fonts, Random& random,
                 cv::Point2d& gridAt) {
    cv::Mat page(size, CV_8U, cv::Scalar(look.paper));
    FT_Face text = fonts.face(kTextFaces[random.below(int(std::size(kTextFaces)))]);
    const int margin = size.width / 14, textSize = std::max(8, size.width / 75);
    drawText(page, text, "PUZZLES  &  GAMES", {margin, margin + textSize * 2}, textSize * 3, look.ink);
    const int top = margin + textSize * 4;
    const double side = 9 * look.cell;
    // The puzzle in the left or the right column, text in the other and under it.
    const bool left = random.chance(0.5);
    const int columnGap = textSize * 2;
    const int gridX = left ? margin : size.width - margin - int(side);
    gridAt = {double(gridX), double(top + textSize)};
    drawGrid(page, gridAt, puzzle, look, fonts, random);
    const int otherX = left ? gridX + int(side) + columnGap : margin;
    const int otherW = size.width - 2 * margin - int(side) - columnGap;
    const int below = top + int(side) + 3 * textSize;
    // Yesterday's answer: a full 9×9 grid, a third the size or less.
    Random other(std::uint32_t(random.below(1 << 30)));
    std::string answer = makePuzzle(other);
    GridLook small = look;
    small.cell = std::min(look.cell * random.between(0.25, 0.45), otherW / 9.2);
    small.thick = std::max(1, look.thick - 1);
    small.thin = 1;
    const bool smallAbove = random.chance(0.5);
    const int smallY = smallAbove ? top + textSize : top + int(side) - int(9 * small.cell);
    if (small.cell >= 6) {
        drawText(page, text, "Yesterday", {otherX, smallY - textSize / 2}, textSize, look.ink);
        drawGrid(page, {double(otherX), double(smallY + textSize)}, answer, small, fonts, random);
    }
    const int textTop = smallAbove ? smallY + int(9 * small.cell) + 3 * textSize : top;
    const int textBottom = smallAbove ? top + int(side) : smallY - 2 * textSize;
    if (textBottom - textTop > textSize * 2)
        drawParagraphs(page, text, {otherX, textTop, otherW, textBottom - textTop}, textSize, look.ink, random);
    // Under the puzzle: a crossword and its clues, or text.
    if (size.height - margin - below > textSize * 4) {
        const int h = size.height - margin - below;
        if (random.chance(0.5)) {
            const int cw = std::min(int(side * 0.8), h);
            drawCrossword(page, {margin, below, cw, cw}, look.ink, random);
            drawParagraphs(page, text, {margin + cw + columnGap, below, size.width - 2 * margin - cw - columnGap, h},
                           textSize, look.ink, random);
        } else {
            drawParagraphs(page, text, {margin, below, size.width - 2 * margin, h}, textSize, look.ink, random);
        }
    }
    return page;
}

// A page at print or screen resolution, as a PDF viewer or a scan shows it.
Picture pageOf(int index, Fonts& fonts) {
    Random random(0x50000000u + std::uint32_t(index));
    Picture picture;
    picture.kind = Kind::Page;
    picture.puzzle = makePuzzle(random);
    const cv::Size sizes[] = {{850, 1100}, {1240, 1754}, {1275, 1650}, {1654, 2339}};
    const cv::Size size = sizes[index % 4];
    GridLook look = printedLook(random, 255 - random.below(12));
    look.cell = size.width * random.between(0.045, 0.06);
    look.thin = std::max(1, int(look.cell / 40));
    look.thick = look.thin + 1 + int(look.cell / 25);
    cv::Point2d gridAt;
    const cv::Mat page = drawPage(picture.puzzle, look, size, fonts, random, gridAt);
    picture.name = numbered("page", index, std::to_string(size.width) + "x" + std::to_string(size.height) + "-" +
                                               faceName(look.face) + ".png");
    picture.bytes = png(page);
    return picture;
}

// Light that falls unevenly: a smooth field from a few random values, 1 at its brightest.
cv::Mat unevenLight(cv::Size size, double darkest, Random& random) {
    cv::Mat coarse(3, 3, CV_32F);
    for (int i = 0; i < 9; ++i) coarse.at<float>(i / 3, i % 3) = float(random.between(darkest, 1.0));
    cv::Mat field;
    cv::resize(coarse, field, size, 0, 0, cv::INTER_CUBIC);
    return field;
}

// A photo of a printed puzzle: the sheet (a clipping, or the page around it) turned, seen at
// a slant of up to 30° from straight on, on a table, with a shadow, uneven light, grain,
// blur, noise, and saved as a JPEG of quality 30 to 90.
Picture photo(int index, Fonts& fonts, bool large) {
    Random random(0x48000000u + std::uint32_t(index));
    Picture picture;
    picture.kind = Kind::Photo;
    picture.puzzle = makePuzzle(random);
    const bool upright = random.chance(0.4);
    const cv::Size out = large ? cv::Size(4000, 3000) : upright ? cv::Size(1200, 1600) : cv::Size(1600, 1200);
    const double gridOnPhoto = std::min(out.width, out.height) * random.between(0.42, 0.72);

    // The sheet, drawn at about the photo's own scale.
    const int paper = 215 + random.below(40);
    GridLook look = printedLook(random, paper);
    look.cell = gridOnPhoto / 9 * random.between(1.0, 1.25);
    look.thin = std::max(1, int(look.cell / 45 + random.between(0, 1.5)));
    look.thick = look.thin + 1 + int(look.cell / 30 + random.between(0, 2));
    std::string what;
    const int lines = random.below(4);  // 0 clean, 1 faint, 2 broken, 3 both
    if (lines & 1) {
        look.thinInk = 150 + random.below(50);
        look.thickInk = 110 + random.below(50);
        what += "faint-";
    }
    if (lines & 2) {
        look.broken = random.between(0.05, 0.2);
        what += "broken-";
    }
    cv::Mat sheet;
    cv::Point2d gridAt;
    if (random.chance(0.5)) {
        const double margin = look.cell * random.between(0.6, 1.5);
        const int w = int(9 * look.cell + 2 * margin), h = int(9 * look.cell + 2 * margin + 2 * look.cell);
        sheet = cv::Mat(h, w, CV_8U, cv::Scalar(paper));
        FT_Face text = fonts.face(kTextFaces[random.below(int(std::size(kTextFaces)))]);
        drawText(sheet, text, "No. " + std::to_string(100 + index) + "   Fill the grid", {int(margin), int(margin)},
                 int(look.cell * 0.5), look.ink);
        gridAt = {margin, margin + look.cell};
        drawGrid(sheet, gridAt, picture.puzzle, look, fonts, random);
        drawParagraphs(sheet, text, {int(margin), int(gridAt.y + 9 * look.cell + look.cell * 0.4), w - 2 * int(margin),
                                     int(look.cell * 1.4)},
                       int(look.cell * 0.35), look.ink, random);
        what += "clipping-";
    } else {
        const double pageWidth = 9 * look.cell / random.between(0.45, 0.55);
        const cv::Size size(int(pageWidth), int(pageWidth * 1.35));
        sheet = drawPage(picture.puzzle, look, size, fonts, random, gridAt);
        what += "page-";
    }

    // The camera: the sheet's plane turned by `slant` about an axis in it, in-plane turn,
    // projected with a focal length about the photo's longer side.
    const double slant = random.between(0, 30) * kPi / 180, axis = random.between(0, 2 * kPi);
    const double turn = (random.chance(0.8) ? random.between(-12, 12) : random.between(-35, 35)) * kPi / 180;
    const double focal = std::max(out.width, out.height) * random.between(0.9, 1.4);
    const cv::Vec3d k(std::cos(axis), std::sin(axis), 0);
    // Turning by `slant` about the unit axis k: cos·I + (1 − cos)·k·kᵀ + sin·[k]×.
    const double c = std::cos(slant), s = std::sin(slant);
    const cv::Matx33d R = cv::Matx33d::eye() * c + (k * k.t()) * (1 - c) +
                          cv::Matx33d(0, -k[2], k[1], k[2], 0, -k[0], -k[1], k[0], 0) * s;
    const cv::Matx33d spin(std::cos(turn), -std::sin(turn), 0, std::sin(turn), std::cos(turn), 0, 0, 0, 1);
    const cv::Point2d middle = gridAt + cv::Point2d(4.5 * look.cell, 4.5 * look.cell);
    double scale = gridOnPhoto / (9 * look.cell);
    const cv::Point2d shift(out.width * random.between(-0.06, 0.06), out.height * random.between(-0.06, 0.06));
    const auto project = [&](cv::Point2d p) {
        const cv::Vec3d onPlane((p.x - middle.x) * scale, (p.y - middle.y) * scale, 0);
        const cv::Vec3d seen = spin * (R * onPlane) + cv::Vec3d(0, 0, focal);
        return cv::Point2f(float(out.width / 2.0 + shift.x + focal * seen[0] / seen[2]),
                           float(out.height / 2.0 + shift.y + focal * seen[1] / seen[2]));
    };
    // The whole grid stays in the photo, a little in from its edges.
    for (int tries = 0; tries < 20; ++tries) {
        bool inside = true;
        for (const cv::Point2d corner : {gridAt, gridAt + cv::Point2d(9 * look.cell, 0),
                                         gridAt + cv::Point2d(9 * look.cell, 9 * look.cell), gridAt + cv::Point2d(0, 9 * look.cell)}) {
            const cv::Point2f p = project(corner);
            inside = inside && p.x > 0.03 * out.width && p.x < 0.97 * out.width && p.y > 0.03 * out.height &&
                     p.y < 0.97 * out.height;
        }
        if (inside) break;
        scale *= 0.93;
    }
    const cv::Point2f from[4] = {{0, 0}, {float(sheet.cols), 0}, {float(sheet.cols), float(sheet.rows)}, {0, float(sheet.rows)}};
    cv::Point2f to[4];
    for (int i = 0; i < 4; ++i) to[i] = project(from[i]);
    cv::Mat shot(out, CV_8U);
    // The table: a dark wood-like grain.
    {
        cv::Mat grain(8, 64, CV_32F);
        for (int i = 0; i < int(grain.total()); ++i) grain.at<float>(i / 64, i % 64) = float(random.between(50, 120));
        cv::Mat table;
        cv::resize(grain, table, out, 0, 0, cv::INTER_CUBIC);
        table.convertTo(shot, CV_8U);
    }
    cv::warpPerspective(sheet, shot, cv::getPerspectiveTransform(from, to), out, cv::INTER_AREA, cv::BORDER_TRANSPARENT);

    cv::Mat light;
    shot.convertTo(light, CV_32F);
    // Uneven light, and maybe a shadow (a hand, a phone) with a soft edge across part of it.
    cv::multiply(light, unevenLight(out, random.between(0.55, 0.95), random), light);
    if (random.chance(0.6)) {
        cv::Mat shade(out, CV_32F, cv::Scalar(1));
        const double a = random.between(0, 2 * kPi);
        const cv::Point2d centre(out.width * random.between(0.3, 0.7), out.height * random.between(0.3, 0.7));
        const cv::Point2d dir(std::cos(a), std::sin(a));
        const double reach = std::max(out.width, out.height);
        const cv::Point2d side(-dir.y, dir.x);
        const std::vector<cv::Point> half = {centre + side * reach, centre + side * reach + dir * reach * 2,
                                             centre - side * reach + dir * reach * 2, centre - side * reach};
        cv::fillConvexPoly(shade, half, cv::Scalar(random.between(0.45, 0.75)));
        const double soft = std::min(out.width, out.height) * random.between(0.005, 0.05);
        cv::GaussianBlur(shade, shade, cv::Size(0, 0), soft);
        cv::multiply(light, shade, light);
        what += "shadow-";
    }
    // Paper grain: fine noise smoothed a little.
    cv::Mat grain(out, CV_32F);
    for (int y = 0; y < grain.rows; ++y) {
        float* row = grain.ptr<float>(y);
        for (int x = 0; x < grain.cols; ++x) row[x] = float(random.normal());
    }
    cv::GaussianBlur(grain, grain, cv::Size(0, 0), 1.5 * out.width / 1600.0);
    light += grain * random.between(4, 14);
    const double blur = random.between(0, 1.6) * out.width / 1600.0;
    if (blur > 0.3) cv::GaussianBlur(light, light, cv::Size(0, 0), blur);
    const double noise = random.between(1, 7);
    for (int y = 0; y < light.rows; ++y) {
        float* row = light.ptr<float>(y);
        for (int x = 0; x < light.cols; ++x) row[x] += float(noise * random.normal());
    }
    light.convertTo(shot, CV_8U);
    const int quality = random.chance(0.4) ? 30 : 45 + random.below(46);
    const double slantDegrees = slant * 180 / kPi;
    picture.name = numbered("photo", index, what + "slant" + std::to_string(int(slantDegrees)) + "-turn" +
                                                std::to_string(int(std::lround(turn * 180 / kPi))) + "-q" +
                                                std::to_string(quality) + (large ? "-12mp" : "") + ".jpg");
    picture.bytes = jpeg(shot, quality);
    return picture;
}

}  // namespace

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Render: return "renders";
        case Kind::Page: return "pages";
        case Kind::Photo: return "photo-like";
    }
    return "";
}

struct Maker::Impl {
    Fonts fonts;
};

Maker::Maker(const std::filesystem::path& fonts) : impl_(new Impl{Fonts(fonts)}) {}
Maker::~Maker() = default;

Picture Maker::make(Kind kind, int index, bool twelveMegapixels) {
    switch (kind) {
        case Kind::Render: return render(index, impl_->fonts);
        case Kind::Page: return pageOf(index, impl_->fonts);
        case Kind::Photo: return photo(index, impl_->fonts, twelveMegapixels);
    }
    return {};
}

}  // namespace gw::testset
