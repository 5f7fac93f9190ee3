// SPDX-License-Identifier: GPL-3.0-or-later
// gridwinkle-picture-set: the picture reader on its test set (tools/pictures/testset.h),
// drawn in memory: per kind (renders, pages, photo-like) how many cells are read right,
// wrong but flagged unsure, and wrong yet sure, then the time to read photo-like pictures
// of 4000 × 3000 (12 megapixels, JPEG, decoding included) on one core.
//
//   gridwinkle-picture-set [--fonts DIR] [--renders N] [--pages N] [--photos N] [--large N]
//                          [--repeat N] [--show] [--dump DIR]
// --show lists every cell read wrong, and every picture whose grid is not found; --dump
// writes each such picture into DIR, beside the grid as it was straightened.
#include "picture/picture.h"
#include "testset.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using gw::testset::Kind;

struct Tally {
    int pictures = 0, missed = 0;  // pictures, and those whose grid is not found
    long cells = 0, right = 0, rightUnsure = 0, wrongUnsure = 0, wrongSure = 0;
    int marks = 0;  // pictures taken for a board with pencil marks, which none of the set is
    double ms = 0;
};

double millisecondsSince(Clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

std::string dumpDir;

// The picture, and the grid as it was straightened, into dumpDir.
void dump(const gw::testset::Picture& picture, const gw::PictureResult& result) {
    if (dumpDir.empty()) return;
    std::filesystem::create_directories(dumpDir);
    std::ofstream(std::filesystem::path(dumpDir) / picture.name, std::ios::binary) << picture.bytes;
    if (!result.reading) return;
    const cv::Mat square(gw::kStraightenedSide, gw::kStraightenedSide, CV_8U,
                         const_cast<std::uint8_t*>(result.reading->straightened.data()));
    cv::imwrite((std::filesystem::path(dumpDir) / (picture.name + ".grid.png")).string(), square);
}

// Adds one reading to the tally; with `show`, prints what it got wrong.
void score(const gw::testset::Picture& picture, const gw::PictureResult& result, Tally& tally, bool show) {
    ++tally.pictures;
    tally.cells += 81;
    if (!result.reading) {
        ++tally.missed;
        dump(picture, result);
        if (show) std::printf("  %s: %s\n", picture.name.c_str(), result.error.message.c_str());
        return;
    }
    if (result.reading->puzzle.hasMarks) {
        ++tally.marks;
        if (show) std::printf("  %s: read as a board with marks\n", picture.name.c_str());
    }
    std::vector<double> unsure(81, -1);
    for (const gw::UnsureCell& cell : result.reading->unsure) unsure[std::size_t(cell.cell)] = cell.confidence;
    bool wrong = false;
    for (int i = 0; i < 81; ++i) {
        const int want = picture.puzzle[std::size_t(i)] == '.' ? 0 : picture.puzzle[std::size_t(i)] - '0';
        const int got = result.reading->puzzle.digit[std::size_t(i)];
        const bool isUnsure = unsure[std::size_t(i)] >= 0;
        if (want == got) {
            ++tally.right;
            tally.rightUnsure += isUnsure;
            continue;
        }
        ++(isUnsure ? tally.wrongUnsure : tally.wrongSure);
        wrong = true;
        if (show)
            std::printf("  %s %s: %d read %d%s\n", picture.name.c_str(), gw::cellLabel(i).c_str(), want, got,
                        isUnsure ? (" unsure " + std::to_string(unsure[std::size_t(i)]).substr(0, 4)).c_str() : " SURE");
    }
    if (wrong) dump(picture, result);
}

}  // namespace

int main(int argc, char** argv) {
    std::string fonts = "/usr/share/fonts/truetype";
    int counts[3] = {40, 20, 60};
    int large = 6, repeat = 3;
    bool show = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool more = i + 1 < argc;
        if (arg == "--fonts" && more) fonts = argv[++i];
        else if (arg == "--renders" && more) counts[0] = std::atoi(argv[++i]);
        else if (arg == "--pages" && more) counts[1] = std::atoi(argv[++i]);
        else if (arg == "--photos" && more) counts[2] = std::atoi(argv[++i]);
        else if (arg == "--large" && more) large = std::atoi(argv[++i]);
        else if (arg == "--repeat" && more) repeat = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--show") show = true;
        else if (arg == "--dump" && more) dumpDir = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: gridwinkle-picture-set [--fonts DIR] [--renders N] [--pages N] [--photos N] "
                         "[--large N] [--repeat N] [--show] [--dump DIR]\n");
            return 2;
        }
    }
    cv::setNumThreads(1);
    try {
        gw::testset::Maker maker(fonts);
        std::printf("%-11s %8s %7s %7s %7s %7s %7s %7s %8s %8s\n", "kind", "pictures", "no grid", "cells", "right",
                    "right%", "unsure", "wrong", "wrong", "ms/pic");
        std::printf("%-11s %8s %7s %7s %7s %7s %7s %7s %8s %8s\n", "", "", "", "", "", "", "but ok", "unsure", "& sure",
                    "");
        for (int k = 0; k < 3; ++k) {
            Tally tally;
            for (int i = 0; i < counts[k]; ++i) {
                const gw::testset::Picture picture = maker.make(gw::testset::kKinds[k], i);
                const auto begin = Clock::now();
                const gw::PictureResult result = gw::readPictureBytes(picture.bytes, picture.name);
                tally.ms += millisecondsSince(begin);
                score(picture, result, tally, show);
            }
            std::printf("%-11s %8d %7d %7ld %7ld %7.2f %7ld %7ld %8ld %8.1f\n", gw::testset::kindName(gw::testset::kKinds[k]),
                        tally.pictures, tally.missed, tally.cells, tally.right,
                        tally.cells ? 100.0 * double(tally.right) / double(tally.cells) : 0.0, tally.rightUnsure,
                        tally.wrongUnsure, tally.wrongSure, tally.pictures ? tally.ms / tally.pictures : 0.0);
            if (tally.marks) std::printf("%-11s %d pictures taken for boards with marks\n", "", tally.marks);
            std::fflush(stdout);
        }
        if (large > 0) {
            Tally tally;
            std::vector<double> medians;
            for (int i = 0; i < large; ++i) {
                const gw::testset::Picture picture = maker.make(Kind::Photo, 1000 + i, true);
                std::vector<double> ms;
                gw::PictureResult result;
                for (int r = 0; r < repeat; ++r) {
                    const auto begin = Clock::now();
                    result = gw::readPictureBytes(picture.bytes, picture.name);
                    ms.push_back(millisecondsSince(begin));
                }
                std::sort(ms.begin(), ms.end());
                medians.push_back(ms[ms.size() / 2]);
                score(picture, result, tally, show);
            }
            std::sort(medians.begin(), medians.end());
            double sum = 0;
            for (const double m : medians) sum += m;
            std::printf("12 MP photo-like, %d pictures: %ld of %ld cells right, %ld wrong but unsure, %ld wrong and sure, "
                        "%d without a grid; read in %.0f ms on average (fastest %.0f, slowest %.0f; median of %d runs, "
                        "one thread, JPEG decoding included)\n",
                        tally.pictures, tally.right, tally.cells, tally.wrongUnsure, tally.wrongSure, tally.missed,
                        sum / double(medians.size()), medians.front(), medians.back(), repeat);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwinkle-picture-set: %s\n", e.what());
        return 1;
    }
    return 0;
}
