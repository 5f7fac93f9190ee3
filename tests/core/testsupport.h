// SPDX-License-Identifier: GPL-3.0-or-later
// Shared test fixtures: the scripted platform, a scratch current folder, file helpers.
#pragma once

#include "game/game.h"
#include "snapshot/snapshot.h"
#include "support/scriptedplatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace gw::test {

// Runs each test in a fresh empty current folder, since the undo and trial snapshots
// live in the current folder.
class InScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        static std::mt19937 rng{std::random_device{}()};
        dir_ = std::filesystem::temp_directory_path() / ("gw-test-" + std::to_string(rng()));
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(old_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_, old_;
};

inline std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeBytes(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// The bytes of the starting board's snapshot.
inline std::string startingSnapshot() {
    std::string s;
    for (int m = 0; m < kMarks; ++m) s += std::to_string(m % 9 + 1) + "\r\n";
    for (int k = 0; k < kCells; ++k) s += " 0\r\n";
    return s;
}

// Double-clicks each given of an 81-character puzzle (reading order) on the game.
inline void enterPuzzle(Game& game, std::string_view puzzle) {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (const char ch = puzzle[std::size_t(9 * r + c)]; ch >= '1' && ch <= '9')
                game.doubleClickMark(markOf(cellAt(r, c), ch - '0'));
}

// The placed digits in reading order, '.' for unsolved cells.
inline std::string placedDigits(const Game& game) {
    std::string s;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int k = cellAt(r, c);
            s += game.board.bigVisible(k) ? game.board.bigText(k).front() : '.';
        }
    return s;
}

}  // namespace gw::test

namespace gw {
// Sets the solver's flags as a Think run would have them, for tests of its parts.
struct SolverProbe {
    static void setFlags(Solver& solver, Truth thinking, Truth postulating) {
        solver.thinking_ = thinking;
        solver.postulating_ = postulating;
    }
    // Think's passes without trials and without the overlay, as a trial runs them.
    static std::string_view deduce(Solver& solver) {
        const Truth was = solver.postulating_;
        solver.postulating_ = kTrue;
        const std::string_view result = solver.passes();
        solver.postulating_ = was;
        return result;
    }
};
}  // namespace gw
