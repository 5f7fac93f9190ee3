// SPDX-License-Identifier: GPL-3.0-or-later
// The undo file on disk damaged behind the program's back: deleted, replaced by garbage
// or by another board, or blocked by a folder of its name so that it cannot be written.
// Undo still brings back exactly the board from before the last change, silently.
#include "hardpuzzles.h"
#include "infolder.h"
#include "scratch.h"

#include "snapshot/snapshot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace gw::faults {
namespace {

namespace fs = std::filesystem;

struct Damage {
    const char* name;
    bool beforeTheChange;  // else between the change and Undo
    std::function<void()> apply;  // in the current folder
};

const Damage kDamages[] = {
    {"Deleted", false, [] { fs::remove("autosave.qzl"); }},
    {"Garbage", false, [] { std::ofstream("autosave.qzl", std::ios::binary) << std::string(5000, '\xff') << "\r\n1\n"; }},
    {"Truncated", false, [] { fs::resize_file("autosave.qzl", 1200); }},
    {"AnotherBoard", false,
     [] {
         ScriptedPlatform platform;
         Game other(platform);
         enterPuzzle(other, kHardPuzzles[2]);
         std::ofstream("autosave.qzl", std::ios::binary) << encodeSnapshot(other.board);
     }},
    {"FolderInItsPlace", true,
     [] {
         fs::remove("autosave.qzl");
         fs::create_directory("autosave.qzl");
     }},
};

// The changes that write the undo snapshot, each with what it does.
struct Change {
    const char* name;
    std::function<void(Game&)> apply;
};

const Change kChanges[] = {
    {"Click", [](Game& g) { g.toggleMark(markOf(cellAt(0, 2), 7)); }},
    {"DoubleClick", [](Game& g) { g.doubleClickMark(markOf(cellAt(0, 4), 2)); }},
    {"Think", [](Game& g) { g.thinkCommand(); }},
    {"ResetYes", [](Game& g) { g.resetCommand(); }},
};

void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }
void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

class UndoFile : public ::testing::TestWithParam<std::tuple<Damage, Change>> {};

TEST_P(UndoFile, UndoBringsBackTheBoardAnyway) {
    const auto& [damage, change] = GetParam();
    Scratch scratch;
    InFolder in(scratch.path());
    ScriptedPlatform platform;
    Game game(platform);
    enterPuzzle(game, kHardPuzzles[0]);
    // Two earlier changes, which leave the board as it was but the file holding another.
    game.toggleMark(markOf(cellAt(0, 2), 3));
    game.toggleMark(markOf(cellAt(0, 2), 3));
    const BoardState before = game.board.state();

    if (damage.beforeTheChange) damage.apply();
    change.apply(game);
    ASSERT_NE(game.board.state(), before);
    if (!damage.beforeTheChange) damage.apply();
    game.undoCommand();

    EXPECT_EQ(game.board.state(), before);
    EXPECT_FALSE(game.undoEnabled);
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text;
}

INSTANTIATE_TEST_SUITE_P(Faults, UndoFile, ::testing::Combine(::testing::ValuesIn(kDamages), ::testing::ValuesIn(kChanges)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name;
                         });

}  // namespace
}  // namespace gw::faults
