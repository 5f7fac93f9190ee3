// SPDX-License-Identifier: GPL-3.0-or-later
// File names with spaces and characters beyond ASCII, in the chosen file and in the
// current folder, reach the disk byte for byte as UTF-8 and read back.
#include "clirun.h"
#include "hardpuzzles.h"
#include "infolder.h"
#include "scratch.h"

#include "snapshot/files.h"
#include "snapshot/snapshot.h"

#include <gtest/gtest.h>

namespace gw::faults {
namespace {

namespace fs = std::filesystem;

const char* const kNames[] = {
    "my board.qzl",
    "  leading and trailing  .qzl",
    "Grille n°3 – été.qzl",
    "数独 盤面.qzl",
    "пазл 🧩 ✓.qzl",
    "quote ' and \" and $HOME.qzl",
};

class AwkwardName : public ::testing::TestWithParam<const char*> {};

TEST_P(AwkwardName, SavesOpensAndServesAsCurrentFolder) {
    Scratch scratch;
    const fs::path folder = pathFromUtf8(std::string("folder ü ") + GetParam());
    fs::create_directory(scratch.path() / folder);
    const std::string utf8Folder = (scratch.path() / folder).string();
    const std::string path = utf8Folder + "/" + GetParam();

    ScriptedPlatform platform;
    Game game(platform);
    enterPuzzle(game, kHardPuzzles[0]);
    const BoardState board = game.board.state();
    platform.choose(path);
    game.saveCommand();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front().text;
    EXPECT_EQ(listFolder(scratch.path() / folder), std::string(GetParam())) << "the name on disk differs";

    game.resetCommand();
    platform.choose(path);
    game.openCommand();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front().text;
    EXPECT_EQ(game.board.state(), board);

    {
        // The undo and trial snapshots go to the current folder, whatever its name.
        InFolder in(scratch.path() / folder);
        game.thinkCommand();
        game.undoCommand();
        EXPECT_EQ(game.board.state(), board);
        EXPECT_TRUE(fs::exists("autosave.qzl") && fs::exists("postulation.qzl"));
    }

    // The command-line tool takes such names as arguments.
    const std::string out = utf8Folder + "/out " + GetParam();
    const CliResult run = CliRun::run({"think", path, out}, scratch.path() / folder);
    EXPECT_EQ(run.status, 0) << run.err;
    BoardState solved;
    EXPECT_EQ(readSnapshotFile(out, solved).english(), "");
}

INSTANTIATE_TEST_SUITE_P(Faults, AwkwardName, ::testing::ValuesIn(kNames), [](const auto& test) {
    return "Name" + std::to_string(test.index);
});

}  // namespace
}  // namespace gw::faults
