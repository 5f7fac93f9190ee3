// SPDX-License-Identifier: GPL-3.0-or-later
// Windows file behaviour that Linux never shows: names are UTF-16, and a file that another
// program holds open can be neither replaced nor, without sharing, even opened.
#include "game/game.h"
#include "snapshot/files.h"
#include "snapshot/snapshot.h"
#include "support/scriptedplatform.h"

#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace gw {
namespace {

namespace fs = std::filesystem;

using test::ScriptedPlatform;


// Another program's handle on a file, opened with the sharing that program chose.
class Holder {
public:
    Holder(const fs::path& p, DWORD share)
        : h_(CreateFileW(p.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~Holder() { release(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
    void release() {
        if (ok()) CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE h_;
};

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every test starts in an empty current folder of its own: the undo and trial snapshots
// are written to the current folder.
class WindowsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("gw-win-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(old_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }
    // The board that double-clicking each given produces, as gridwinkle-cli import builds it.
    static void enterGivens(Game& game, std::string_view givens) {
        for (int i = 0; i < 81; ++i) {
            if (givens[std::size_t(i)] == '.') continue;
            game.doubleClickMark(markOf(cellOfReading(i), givens[std::size_t(i)] - '0'));
        }
    }

    ScriptedPlatform platform;
    fs::path dir_, old_;
};

struct HolderCase {
    const char* name;
    DWORD share;
};

class SaveOverHeldFile : public WindowsFiles, public ::testing::WithParamInterface<HolderCase> {};

// Save must not lose the file that is there: it reports the other program, keeps the old
// bytes and leaves no temporary file behind; once the file is free, Save replaces it.
TEST_P(SaveOverHeldFile, FailsClearlyAndKeepsTheOldFile) {
    Game game(platform);
    platform.choose("kept board.qzl");
    game.saveCommand();
    ASSERT_TRUE(platform.messages.empty());
    const std::string before = readBytes(dir_ / "kept board.qzl");

    game.toggleMark(40);
    const BoardState changed = game.board.state();
    Holder other(dir_ / "kept board.qzl", GetParam().share);
    ASSERT_TRUE(other.ok());

    platform.choose("kept board.qzl");
    game.saveCommand();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("\"kept board.qzl\""), std::string::npos) << platform.messages[0].text;
    EXPECT_NE(platform.messages[0].text.find("another program"), std::string::npos) << platform.messages[0].text;
    EXPECT_EQ(game.board.state(), changed);
    other.release();
    EXPECT_EQ(readBytes(dir_ / "kept board.qzl"), before);
    std::vector<std::string> names = folderNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"autosave.qzl", "kept board.qzl"}));

    platform.messages.clear();
    platform.choose("kept board.qzl");
    game.saveCommand();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(readBytes(dir_ / "kept board.qzl"), encodeSnapshot(game.board));
}

INSTANTIATE_TEST_SUITE_P(Sharing, SaveOverHeldFile,
                         ::testing::Values(HolderCase{"Locked", 0},
                                           HolderCase{"SharedForReadAndWrite", FILE_SHARE_READ | FILE_SHARE_WRITE}),
                         [](const auto& p) { return std::string(p.param.name); });

// Open of a file that another program has locked names the file and the reason, and
// leaves the board and Undo alone.
TEST_F(WindowsFiles, OpenOfLockedFileChangesNothing) {
    Game game(platform);
    ASSERT_EQ(game.saveSnapshot("locked.qzl", -1).english(), "");
    game.toggleMark(7);
    const BoardState board = game.board.state();
    Holder other(dir_ / "locked.qzl", 0);
    ASSERT_TRUE(other.ok());

    platform.choose("locked.qzl");
    game.openCommand();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "cannot open \"locked.qzl\": it is open in another program");
    EXPECT_EQ(game.board.state(), board);
    EXPECT_TRUE(game.undoEnabled);
}

// The trial and undo snapshots can be locked by another copy of the program (or a virus
// scanner) at any time; Think and Undo must come out exactly as when they are free.
TEST_F(WindowsFiles, ThinkAndUndoIgnoreLockedSnapshots) {
    // Needs trials on two-candidate cells to get anywhere.
    constexpr std::string_view hard =
        "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";

    Game unlocked(platform);
    enterGivens(unlocked, hard);
    const BoardState start = unlocked.board.state();
    const std::string_view freeResult = unlocked.thinkCommand().think->verdict;
    ASSERT_GT(unlocked.solver().counters.postulateCalls, 0);
    const std::string trialFile = readBytes(dir_ / "postulation.qzl");

    Game locked(platform);
    enterGivens(locked, hard);
    Holder autosaveHolder(dir_ / "autosave.qzl", 0);
    Holder trialHolder(dir_ / "postulation.qzl", 0);
    ASSERT_TRUE(autosaveHolder.ok() && trialHolder.ok());

    EXPECT_EQ(locked.thinkCommand().think->verdict, freeResult);
    EXPECT_EQ(locked.board.state(), unlocked.board.state());
    EXPECT_EQ(locked.solver().counters.postulateCalls, unlocked.solver().counters.postulateCalls);
    locked.undoCommand();
    EXPECT_EQ(locked.board.state(), start);
    EXPECT_TRUE(platform.messages.empty());

    trialHolder.release();
    EXPECT_EQ(readBytes(dir_ / "postulation.qzl"), trialFile);
}

// Names reach Windows as UTF-16: characters outside every ANSI code page must survive, in
// the file name and in the folder, both ways.
TEST_F(WindowsFiles, NamesOutsideTheAnsiCodePage) {
    const std::string folder = "Rätsel 数独";
    const std::string name = folder + "/Zahl ✓ – ü.qzl";
    fs::create_directory(dir_ / pathFromUtf8(folder));

    Game game(platform);
    game.toggleMark(0);
    game.toggleMark(728);
    platform.choose(name);
    game.saveCommand();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages[0].text;
    const std::wstring wide = dir_.wstring() + L"\\R\u00e4tsel \u6570\u72ec\\Zahl \u2713 \u2013 \u00fc.qzl";
    EXPECT_NE(GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);

    const BoardState saved = game.board.state();
    game.toggleMark(300);
    platform.choose(name);
    game.openCommand();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(game.board.state(), saved);

    // Replacing it goes through the same conversion.
    game.toggleMark(1);
    platform.choose(name);
    game.saveCommand();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(readBytes(wide), encodeSnapshot(game.board));
}

}  // namespace
}  // namespace gw
