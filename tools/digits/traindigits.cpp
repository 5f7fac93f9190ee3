// SPDX-License-Identifier: GPL-3.0-or-later
// gridwinkle-train-digits: trains the digit model from digits drawn in the typefaces that
// Debian's font packages carry, each drawn many times with the blemishes of a photo of a
// cell (a shifted grid line, a tilt, blur, noise, thin or heavy strokes), and makes the
// test pictures of whole grids. Every random choice comes from fixed seeds through
// arithmetic of our own, and training runs on one thread, so the same fonts give the
// same model and the same pictures byte for byte.
//
//   gridwinkle-train-digits model FONTDIR OUT.yml
//   gridwinkle-train-digits pictures FONTDIR OUTDIR
#include "picture/digits.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/ml.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using gw::digits::kFeatureCount;

// The typefaces the model learns, under the font folder (/usr/share/fonts/truetype).
const char* const kTrainingFaces[] = {
    "dejavu/DejaVuSans.ttf",           "dejavu/DejaVuSans-Bold.ttf",         "dejavu/DejaVuSansCondensed.ttf",
    "dejavu/DejaVuSerif.ttf",          "dejavu/DejaVuSerif-Bold.ttf",        "dejavu/DejaVuSansMono.ttf",
    "dejavu/DejaVuSansMono-Bold.ttf",  "dejavu/DejaVuSans-Oblique.ttf",      "liberation/LiberationSans-Regular.ttf",
    "liberation/LiberationSans-Bold.ttf", "liberation/LiberationSerif-Regular.ttf",
    "liberation/LiberationSerif-Bold.ttf", "liberation/LiberationMono-Regular.ttf",
    "liberation/LiberationSansNarrow-Regular.ttf", "liberation/LiberationSans-Italic.ttf",
    "freefont/FreeSans.ttf",           "freefont/FreeSansBold.ttf",          "freefont/FreeSerif.ttf",
    "freefont/FreeSerifBold.ttf",      "freefont/FreeMono.ttf",              "freefont/FreeMonoBold.ttf",
};
// Each digit of each typeface is drawn this many times as a photo shows it, and kRendered
// times as a screenshot does.
constexpr int kVariants = 48;
constexpr int kRendered = 24;
constexpr int kCell = 48;
// The sizes of the hidden layers of the networks that the model holds.
constexpr int kHidden[] = {48, 64, 40};

// Uniform numbers from the standard's Mersenne Twister, whose output the standard fixes,
// without the library's distributions, whose arithmetic it leaves open.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    double uniform() { return double(engine_() >> 5) / 134217728.0; }
    double between(double low, double high) { return low + (high - low) * uniform(); }
    int below(int n) { return int(uniform() * n); }
    double normal() {
        const double a = std::max(uniform(), 1e-12), b = uniform();
        return std::sqrt(-2 * std::log(a)) * std::cos(2 * 3.141592653589793 * b);
    }

private:
    std::mt19937 engine_;
};

class Fonts {
public:
    Fonts() {
        if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType does not start");
    }
    ~Fonts() {
        for (FT_Face face : faces_) FT_Done_Face(face);
        FT_Done_FreeType(library_);
    }
    FT_Face open(const std::filesystem::path& file) {
        FT_Face face = nullptr;
        if (FT_New_Face(library_, file.string().c_str(), 0, &face))
            throw std::runtime_error("cannot open the font " + file.string());
        faces_.push_back(face);
        return face;
    }

private:
    FT_Library library_ = nullptr;
    std::vector<FT_Face> faces_;
};

// The coverage (0..255) of a digit at `pixels` per em, cut to its ink.
cv::Mat glyph(FT_Face face, char digit, int pixels) {
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels));
    if (FT_Load_Char(face, FT_ULong(digit), FT_LOAD_RENDER)) throw std::runtime_error("a digit the font lacks");
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    cv::Mat view(int(bitmap.rows), int(bitmap.width), CV_8U, bitmap.buffer, std::size_t(bitmap.pitch));
    return view.clone();
}

// Ink laid on paper: where coverage is full the ink's grey, in between a blend.
void lay(cv::Mat& page, const cv::Mat& coverage, cv::Point at, int ink) {
    for (int y = 0; y < coverage.rows; ++y)
        for (int x = 0; x < coverage.cols; ++x) {
            const int py = at.y + y, px = at.x + x;
            if (py < 0 || px < 0 || py >= page.rows || px >= page.cols) continue;
            const int c = coverage.at<std::uint8_t>(y, x);
            std::uint8_t& p = page.at<std::uint8_t>(py, px);
            p = std::uint8_t(std::min<int>(p, (p * (255 - c) + ink * c) / 255));
        }
}

void addNoise(cv::Mat& page, double sigma, Random& random) {
    if (sigma <= 0) return;
    for (int y = 0; y < page.rows; ++y)
        for (int x = 0; x < page.cols; ++x) {
            std::uint8_t& p = page.at<std::uint8_t>(y, x);
            p = cv::saturate_cast<std::uint8_t>(p + sigma * random.normal());
        }
}

// One cell as a straightened photo shows it: the digit near the middle, the grid's lines
// along the border, a little out of place, tilted, blurred and noisy.
cv::Mat blemishedCell(FT_Face face, char digit, Random& random) {
    const int paper = int(random.between(170, 256)), ink = int(random.between(0, 90));
    cv::Mat coverage = glyph(face, digit, int(random.between(0.48, 0.78) * kCell / 0.72));
    const int stroke = random.below(5);
    if (stroke == 0) cv::erode(coverage, coverage, cv::Mat());
    if (stroke == 1) cv::dilate(coverage, coverage, cv::Mat());
    const int big = 2 * kCell;
    cv::Mat page(big, big, CV_8U, cv::Scalar(paper));
    const cv::Point middle(big / 2 + int(random.between(-3.5, 3.5)), big / 2 + int(random.between(-3.5, 3.5)));
    lay(page, coverage, middle - cv::Point(coverage.cols / 2, coverage.rows / 2), ink);
    for (int side = 0; side < 4; ++side) {
        const int thickness = 1 + random.below(4);
        const int at = (side < 2 ? kCell / 2 : kCell * 3 / 2) + int(random.between(-3.5, 3.5));
        const cv::Scalar grey(ink + random.between(0, 40));
        if (side % 2 == 0)
            cv::line(page, {0, at}, {big, at}, grey, thickness);
        else
            cv::line(page, {at, 0}, {at, big}, grey, thickness);
    }
    const cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(big / 2.0f, big / 2.0f), random.between(-6, 6),
                                                 random.between(0.95, 1.05));
    cv::warpAffine(page, page, turn, page.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    cv::Mat cell = page(cv::Rect(kCell / 2, kCell / 2, kCell, kCell)).clone();
    const double blur = random.between(0, 1.4);
    if (blur > 0.3) cv::GaussianBlur(cell, cell, cv::Size(0, 0), blur);
    addNoise(cell, random.between(0, 10), random);
    // A third of the cells come from a small picture, 20 to 34 pixels a cell, often a JPEG,
    // straightened up to full size.
    if (random.below(3) == 0) {
        const int small = 20 + random.below(15);
        cv::Mat shrunk;
        cv::resize(cell, shrunk, cv::Size(small, small), 0, 0, cv::INTER_AREA);
        if (random.below(2) == 0) {
            std::vector<std::uint8_t> jpeg;
            cv::imencode(".jpg", shrunk, jpeg, {cv::IMWRITE_JPEG_QUALITY, 50 + random.below(41)});
            shrunk = cv::imdecode(jpeg, cv::IMREAD_GRAYSCALE);
        }
        cv::resize(shrunk, cell, cv::Size(kCell, kCell), 0, 0, cv::INTER_LINEAR);
    }
    return cell;
}

// One cell as a screenshot shows it, straightened: the digit drawn by the font's own
// rasteriser at the screen's size (20 to 64 pixels a cell, where hinting gives small digits
// shapes of their own, such as a 1's longer flag), in dark or the lighter grey of entered
// digits, between thin lines, then scaled up to full size as straightening scales it.
cv::Mat renderedCell(FT_Face face, char digit, Random& random) {
    const int side = 20 + random.below(45);
    const int paper = int(random.between(200, 256)), ink = int(random.between(0, 150));
    const cv::Mat coverage = glyph(face, digit, std::max(8, int(random.between(0.45, 0.75) * side / 0.72)));
    const int big = 2 * side;
    cv::Mat page(big, big, CV_8U, cv::Scalar(paper));
    const cv::Point middle(big / 2 + random.below(3) - 1, big / 2 + random.below(3) - 1);
    lay(page, coverage, middle - cv::Point(coverage.cols / 2, coverage.rows / 2), ink);
    const int line = int(random.between(0, 120));
    for (int k = 0; k < 4; ++k) {
        const int thickness = random.below(4) == 0 ? 2 + random.below(2) : 1;
        const int at = (k < 2 ? side / 2 : side * 3 / 2) + random.below(3) - 1;
        if (k % 2 == 0)
            cv::line(page, {0, at}, {big, at}, cv::Scalar(line), thickness);
        else
            cv::line(page, {at, 0}, {at, big}, cv::Scalar(line), thickness);
    }
    cv::Mat cell;
    cv::resize(page(cv::Rect(side / 2, side / 2, side, side)), cell, cv::Size(kCell, kCell), 0, 0, cv::INTER_LINEAR);
    return cell;
}

int trainModel(const std::filesystem::path& fonts, const std::string& out) {
    cv::setNumThreads(1);
    Fonts library;
    cv::Mat samples(0, kFeatureCount, CV_32F), answers(0, 9, CV_32F);
    int missed = 0;
    for (std::size_t f = 0; f < std::size(kTrainingFaces); ++f) {
        FT_Face face = library.open(fonts / kTrainingFaces[f]);
        for (int digit = 1; digit <= 9; ++digit)
            for (int v = 0; v < kVariants + kRendered; ++v) {
                Random random(std::uint32_t(f * 100000 + std::size_t(digit) * 1000 + std::size_t(v)));
                const char c = char('0' + digit);
                const cv::Mat cell = v < kVariants ? blemishedCell(face, c, random) : renderedCell(face, c, random);
                const auto ink = gw::digits::cellInk(cell);
                if (!ink) {
                    ++missed;
                    continue;
                }
                samples.push_back(gw::digits::digitFeatures(*ink));
                cv::Mat answer(1, 9, CV_32F, cv::Scalar(-1));
                answer.at<float>(0, digit - 1) = 1;
                answers.push_back(answer);
            }
    }
    std::fprintf(stderr, "%d samples from %zu typefaces (%d cells seen as empty)\n", samples.rows,
                 std::size(kTrainingFaces), missed);
    // Several networks, each from weights of its own and with a hidden layer of its own
    // size: where they agree the reader can be sure; where one of them is fooled by a shape
    // the others are not, their shares of belief part and the reading is unsure.
    cv::FileStorage storage(out, cv::FileStorage::WRITE);
    const cv::Ptr<cv::ml::TrainData> data = cv::ml::TrainData::create(samples, cv::ml::ROW_SAMPLE, answers);
    for (std::size_t n = 0; n < std::size(kHidden); ++n) {
        cv::theRNG().state = 0x6772696477696e6bULL + n;
        cv::Ptr<cv::ml::ANN_MLP> network = cv::ml::ANN_MLP::create();
        network->setLayerSizes(std::vector<int>{kFeatureCount, kHidden[n], 9});
        network->setActivationFunction(cv::ml::ANN_MLP::SIGMOID_SYM);
        network->setTrainMethod(cv::ml::ANN_MLP::RPROP);
        network->setTermCriteria(cv::TermCriteria(cv::TermCriteria::MAX_ITER + cv::TermCriteria::EPS, 600, 1e-6));
        network->train(data);
        int right = 0;
        for (int i = 0; i < samples.rows; ++i) {
            cv::Mat scores;
            network->predict(samples.row(i), scores);
            const auto reading = gw::digits::readingOfScores(scores.ptr<float>(0));
            right += answers.at<float>(i, reading.digit - 1) > 0;
        }
        std::fprintf(stderr, "network %zu (%d hidden): training samples read right: %d of %d\n", n, kHidden[n], right,
                     samples.rows);
        storage << "network" + std::to_string(n) << "{";
        network->write(storage);
        storage << "}";
    }
    return 0;
}

// A whole grid drawn as a puzzle page shows it, then photographed.
struct Page {
    std::string name;
    std::string puzzle;
    std::string face;  // a font file, or "" for OpenCV's own stroke font
    int gridSide = 540, width = 640, height = 640;
    double tilt = 0;         // degrees
    double perspective = 0;  // how far the corners move, as a share of the grid
    double blur = 0, noise = 0;
    bool dark = false;
    int jpeg = 0;  // quality, or 0 for PNG
    bool grid = true;
    std::string smudges{};  // a second digit drawn over a cell's own, '.' for none
};

cv::Mat drawPage(const Page& page, Fonts& library, const std::filesystem::path& fonts, Random& random) {
    const int side = page.gridSide, cell = side / 9;
    const int canvas = side + 2 * cell;
    cv::Mat sheet(canvas, canvas, CV_8U, cv::Scalar(245));
    const int origin = cell;
    for (int i = 0; i <= 9; ++i) {
        if (!page.grid && i != 0 && i != 9) continue;
        const int thickness = i % 3 == 0 ? std::max(3, cell / 12) : std::max(1, cell / 40);
        const int at = origin + i * cell;
        cv::line(sheet, {origin, at}, {origin + side, at}, cv::Scalar(20), thickness);
        cv::line(sheet, {at, origin}, {at, origin + side}, cv::Scalar(20), thickness);
    }
    FT_Face face = page.face.empty() ? nullptr : library.open(fonts / page.face);
    for (int i = 0; i < 81; ++i) {
        const char c = page.puzzle[std::size_t(i)];
        if (c < '1' || c > '9') continue;
        const cv::Point centre(origin + (i % 9) * cell + cell / 2, origin + (i / 9) * cell + cell / 2);
        if (face) {
            const cv::Mat coverage = glyph(face, c, int(cell * 0.62 / 0.72));
            lay(sheet, coverage, centre - cv::Point(coverage.cols / 2, coverage.rows / 2), 25);
            const char over = page.smudges.empty() ? '.' : page.smudges[std::size_t(i)];
            if (over != '.') {
                const cv::Mat second = glyph(face, over, int(cell * 0.62 / 0.72));
                lay(sheet, second, centre - cv::Point(second.cols / 2, second.rows / 2), 25);
            }
        } else {
            const double scale = cell * 0.62 / 22.0;
            int base = 0;
            const cv::Size size = cv::getTextSize(std::string(1, c), cv::FONT_HERSHEY_SIMPLEX, scale, 2, &base);
            cv::putText(sheet, std::string(1, c), centre + cv::Point(-size.width / 2, size.height / 2),
                        cv::FONT_HERSHEY_SIMPLEX, scale, cv::Scalar(25), std::max(2, cell / 20), cv::LINE_AA);
        }
    }
    // The sheet on a darker table, tilted and seen at a slant.
    const double c = canvas;
    const double spread = page.perspective * side;
    const cv::Point2f from[4] = {{0, 0}, {float(c), 0}, {float(c), float(c)}, {0, float(c)}};
    cv::Point2f to[4];
    const double turn = page.tilt * 3.141592653589793 / 180;
    const cv::Point2f middle(page.width / 2.0f, page.height / 2.0f);
    const double scaleTo = std::min(page.width, page.height) / (c * 1.08);
    for (int k = 0; k < 4; ++k) {
        const double x = (from[k].x - c / 2) * scaleTo + random.between(-spread, spread) * scaleTo;
        const double y = (from[k].y - c / 2) * scaleTo + random.between(-spread, spread) * scaleTo;
        to[k] = middle + cv::Point2f(float(x * std::cos(turn) - y * std::sin(turn)), float(x * std::sin(turn) + y * std::cos(turn)));
    }
    cv::Mat photo(page.height, page.width, CV_8U);
    for (int y = 0; y < photo.rows; ++y)
        for (int x = 0; x < photo.cols; ++x) photo.at<std::uint8_t>(y, x) = std::uint8_t(90 + 60 * x / photo.cols + 30 * y / photo.rows);
    cv::warpPerspective(sheet, photo, cv::getPerspectiveTransform(from, to), photo.size(), cv::INTER_AREA,
                        cv::BORDER_TRANSPARENT);
    if (page.blur > 0) cv::GaussianBlur(photo, photo, cv::Size(0, 0), page.blur);
    addNoise(photo, page.noise, random);
    if (page.dark) cv::bitwise_not(photo, photo);
    return photo;
}

int makePictures(const std::filesystem::path& fonts, const std::filesystem::path& out) {
    cv::setNumThreads(1);
    const std::string top95 = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
    const std::string check = "..43..2.9..5..9..1.7..6..43..6..2.8719...74...5..83...6.....1.5..35.869..4291.3..";
    const std::string dense = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    const std::string third = "..9748...7.........2.1.9.....7...24..64.1.59..98...3.....8.3.2.........6...2759..";
    const std::string every = "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
    const std::vector<Page> pages = {
        {"clean-dejavu.png", dense, "dejavu/DejaVuSans.ttf", 540, 640, 640},
        {"photo-liberation.jpg", check, "liberation/LiberationSerif-Regular.ttf", 540, 900, 800, 8, 0.05, 1.0, 6, false, 75},
        {"dark-freesans.png", third, "freefont/FreeSansBold.ttf", 450, 600, 560, -3, 0.02, 0.6, 3, true},
        {"hershey-tilted.jpg", top95, "", 540, 720, 720, -5, 0.03, 0.8, 4, false, 85},
        {"small-blurred.png", dense, "dejavu/DejaVuSerif.ttf", 270, 360, 340, 2, 0.01, 1.2, 2},
        {"narrow-slanted.jpg", every, "liberation/LiberationSansNarrow-Bold.ttf", 630, 1000, 900, 4, 0.07, 1.2, 8, false, 70},
        {"no-grid.png", dense, "dejavu/DejaVuSans.ttf", 540, 640, 640, 0, 0, 0, 0, false, 0, false},
        // Two digits written over each other, each pair unlike either digit: no reading of
        // those cells may be sure.
        {"smudged-dejavu.png", top95, "dejavu/DejaVuSans.ttf", 450, 560, 560, 0, 0, 0.5, 2, false, 0, true,
         "1....................4............9.......1..............9.2............4........"},
    };
    std::filesystem::create_directories(out);
    Fonts library;
    std::ofstream expected(out / "expected.txt", std::ios::binary);
    expected << "# picture, then the puzzle it shows (made by scripts/train-digits.sh)\n";
    std::uint32_t seed = 1;
    for (const Page& page : pages) {
        Random random(seed++);
        const cv::Mat photo = drawPage(page, library, fonts, random);
        std::vector<int> parameters;
        if (page.jpeg) parameters = {cv::IMWRITE_JPEG_QUALITY, page.jpeg, cv::IMWRITE_JPEG_OPTIMIZE, 1};
        else parameters = {cv::IMWRITE_PNG_COMPRESSION, 9};
        if (!cv::imwrite((out / page.name).string(), photo, parameters))
            throw std::runtime_error("cannot write " + (out / page.name).string());
        // A smudged cell is '?' in the expected puzzle: any reading, as long as it is unsure.
        std::string shows = page.puzzle;
        for (std::size_t i = 0; i < page.smudges.size(); ++i)
            if (page.smudges[i] != '.') shows[i] = '?';
        if (page.grid) expected << page.name << ' ' << shows << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string mode = argc == 4 ? argv[1] : "";
        if (mode == "model") return trainModel(argv[2], argv[3]);
        if (mode == "pictures") return makePictures(argv[2], argv[3]);
        std::fprintf(stderr, "usage: gridwinkle-train-digits model FONTDIR OUT.yml | pictures FONTDIR OUTDIR\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwinkle-train-digits: %s\n", e.what());
        return 1;
    }
}
