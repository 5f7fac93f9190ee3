// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture tests share: the committed test pictures and the puzzles they show.
#pragma once

#include "core/testsupport.h"
#include "snapshot/files.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace gw::picture_test {

// The folder as UTF-8 text, which is what the reader and the CLI take for a path.
inline std::string pictureFolder() { return GW_PICTURE_DIR; }

inline std::filesystem::path pictureDir() { return pathFromUtf8(pictureFolder()); }

// Joined with '/', which Windows takes too, so that a path is the same text (and the
// same JSON) on every system.
inline std::string picturePath(const std::string& name) { return pictureFolder() + "/" + name; }

// Each test picture's name and the puzzle it shows: from expected.txt (the pictures that
// scripts/train-digits.sh makes) and testset.txt (some of the reader's test set).
inline std::map<std::string, std::string> expectedPuzzles() {
    std::map<std::string, std::string> puzzles;
    for (const char* list : {"expected.txt", "testset.txt"}) {
        std::ifstream in(pictureDir() / list);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string name, puzzle;
            fields >> name >> puzzle;
            puzzles[name] = puzzle;
        }
    }
    return puzzles;
}

}  // namespace gw::picture_test
