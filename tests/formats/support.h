// What the format tests share: a platform that answers nothing, a scratch current folder
// (the undo and trial snapshots go there), file helpers and the public puzzle sets.
#pragma once

#include "game/game.h"
#include "core/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace gw::formats_test {

class QuietPlatform : public Platform {
public:
    std::vector<std::string> told;
    std::string chosen;  // the file that the open dialog returns

    Answer ask(std::string_view, std::string_view, Buttons) override { return Answer::Yes; }
    void tell(std::string_view, std::string_view text) override { told.emplace_back(text); }
    FileChoice chooseFile(FileDialogMode) override { return {FileChoice::Outcome::Chosen, chosen}; }
    void repaint() override {}
    std::string print() override { return {}; }
    void quit() override {}
};

// The scratch current folder and the file helpers are the core tests' own.
using test::InScratchFolder;
using test::readBytes;
using test::writeBytes;

inline std::vector<std::string> puzzleSet(const std::string& name) {
    std::ifstream in(std::filesystem::path(GW_PUZZLE_DIR) / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Top95's first puzzle, which Think solves with subsets alone.
inline const std::string kTop95First =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

}  // namespace gw::formats_test
