// SPDX-License-Identifier: GPL-3.0-or-later
// gridwinkle-make-pictures: writes the picture reader's test set (see testset.h) into a
// folder, with expected.txt naming each picture's puzzle, to look at or to read by hand.
//
//   gridwinkle-make-pictures FONTDIR OUTDIR [RENDERS PAGES PHOTOS]
#include "testset.h"

#include <opencv2/core/utility.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 6) {
        std::fprintf(stderr, "usage: gridwinkle-make-pictures FONTDIR OUTDIR [RENDERS PAGES PHOTOS]\n");
        return 2;
    }
    try {
        cv::setNumThreads(1);
        const int counts[3] = {argc == 6 ? std::atoi(argv[3]) : 40, argc == 6 ? std::atoi(argv[4]) : 20,
                               argc == 6 ? std::atoi(argv[5]) : 60};
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);
        gw::testset::Maker maker(argv[1]);
        std::ofstream expected(out / "expected.txt", std::ios::binary);
        expected << "# picture, then the puzzle it shows (made by gridwinkle-make-pictures)\n";
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < counts[k]; ++i) {
                const gw::testset::Picture picture = maker.make(gw::testset::kKinds[k], i);
                std::ofstream file(out / picture.name, std::ios::binary);
                if (!file.write(picture.bytes.data(), std::streamsize(picture.bytes.size())))
                    throw std::runtime_error("cannot write " + (out / picture.name).string());
                expected << picture.name << ' ' << picture.puzzle << '\n';
            }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwinkle-make-pictures: %s\n", e.what());
        return 1;
    }
}
