// SPDX-License-Identifier: GPL-3.0-or-later
// Save aimed at something that cannot take the board: a folder, a folder that does not
// exist, a file that may not be written, a device that is always full. Each is refused
// with the path and the system's reason, and nothing else changes: not the board, not
// Undo, not the old file, and no temporary file is left behind.
#include "clirun.h"
#include "hardpuzzles.h"
#include "mount.h"
#include "scratch.h"
#include "skips.h"

#include "snapshot/files.h"
#include "snapshot/snapshot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace gw::faults {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

const std::string kOldBytes = "the old file, which Save must leave alone\r\n";

struct Target {
    const char* name;
    const char* reason;  // expected in the message
    // Prepares the target in `folder`; returns an empty string, or why the case cannot
    // be set up here (then it is skipped). May mount something, kept in `mount`.
    std::function<std::string(const fs::path& target, std::optional<Mount>& mount)> prepare;
    std::function<void(const fs::path& target)> check;  // the target afterwards
};

const Target kTargets[] = {
    {"Folder", "it is a folder",
     [](const fs::path& t, std::optional<Mount>&) { return fs::create_directory(t) ? "" : "mkdir failed"; },
     [](const fs::path& t) { EXPECT_TRUE(fs::is_directory(t)); }},
    {"MissingFolder", "No such file or directory",
     [](const fs::path&, std::optional<Mount>&) { return std::string(); },
     [](const fs::path& t) { EXPECT_FALSE(fs::exists(t.parent_path())); }},
    {"ReadOnlyFile", "Read-only file system",
     [](const fs::path& t, std::optional<Mount>& mount) {
         write(t, kOldBytes);
         mount.emplace(Mount::readOnlyBind(t));
         return mount->failure();
     },
     [](const fs::path& t) { EXPECT_EQ(contents(t), kOldBytes); }},
    {"AlwaysFullDevice", "No space left on device",
     [](const fs::path& t, std::optional<Mount>&) {
         return mknod(t.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? "" : "cannot make a device node here";
     },
     [](const fs::path& t) { EXPECT_TRUE(fs::is_character_file(t)) << "the device must not be replaced by a file"; }},
};

void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }

class SaveTarget : public ::testing::TestWithParam<Target> {};

TEST_P(SaveTarget, IsRefusedAndNothingChanges) {
    const Target& target = GetParam();
    Scratch scratch;
    const fs::path folder = scratch / "saves";
    fs::create_directory(folder);
    const fs::path path = target.name == std::string("MissingFolder") ? scratch / "nowhere" / "board.qzl"
                                                                      : folder / "board.qzl";
    std::optional<Mount> mount;
    if (const std::string why = target.prepare(path, mount); !why.empty()) GW_FAULT_UNAVAILABLE(why);
    const std::string listing = scratch.listing() + " | " + listFolder(folder);

    ScriptedPlatform platform;
    Game game(platform);
    enterPuzzle(game, kHardPuzzles[1]);
    game.toggleMark(1);
    const BoardState board = game.board.state();
    platform.choose(path.string());
    game.saveCommand();

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find(path.string()), std::string::npos) << platform.messages[0].text;
    EXPECT_NE(platform.messages[0].text.find(target.reason), std::string::npos) << platform.messages[0].text;
    EXPECT_EQ(game.board.state(), board);
    EXPECT_TRUE(game.undoEnabled);
    EXPECT_EQ(platform.quits, 0);
    target.check(path);
    EXPECT_EQ(scratch.listing() + " | " + listFolder(folder), listing) << "no temporary file may be left behind";
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveTarget, ::testing::ValuesIn(kTargets),
                         [](const auto& test) { return std::string(test.param.name); });

// A device that takes anything is written where it is, not replaced by a file.
TEST(SaveTarget, DeviceThatTakesAnythingIsWrittenInPlace) {
    Scratch scratch;
    const fs::path sink = scratch / "sink";
    if (mknod(sink.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GW_FAULT_UNAVAILABLE("cannot make a device node here");
    ScriptedPlatform platform;
    Game game(platform);
    EXPECT_EQ(game.saveSnapshot(sink.string(), -1).english(), "");
    EXPECT_TRUE(fs::is_character_file(sink));
    EXPECT_EQ(scratch.listing(), "sink");
}

// Root may write any file, so a file without write permission is tried by the
// command-line tool running as an ordinary user.
TEST(SaveTarget, FileWithoutWritePermissionAsAnOrdinaryUser) {
    Scratch scratch;
    fs::permissions(scratch.path(), fs::perms::all);
    ScriptedPlatform platform;
    Game game(platform);
    enterPuzzle(game, kHardPuzzles[2]);
    const fs::path in = scratch / "in.qzl", out = scratch / "out.qzl";
    ASSERT_EQ(game.saveSnapshot(in.string(), -1).english(), "");
    write(out, kOldBytes);
    fs::permissions(out, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const int nobody = 65534;
    CliSetup setup{.uid = nobody};
    setup.program = reachableCopy(scratch.path());
    const CliResult run = CliRun::run({"think", in.string(), out.string()}, scratch.path(), setup);
    if (run.status == 127 || run.status == 126) GW_FAULT_UNAVAILABLE("gridwinkle-cli cannot be run as an ordinary user here");
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(out.string()), std::string::npos) << run.err;
    EXPECT_EQ(contents(out), kOldBytes);
}

}  // namespace
}  // namespace gw::faults
