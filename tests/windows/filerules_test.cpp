// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own rules for files, as a table: a read-only file, a folder that cannot be
// written, a path longer than MAX_PATH, a name with a character that Windows forbids.
// Save says why in one message and loses nothing; Think and Undo come out as anywhere.
#include "game/game.h"
#include "snapshot/files.h"
#include "snapshot/snapshot.h"
#include "support/scriptedplatform.h"

#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace gw {
namespace {

namespace fs = std::filesystem;

using test::ScriptedPlatform;

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string utf8(const fs::path& p) {
    const std::u8string u = p.u8string();
    return {u.begin(), u.end()};
}

// The \\?\ form of a folder, which Windows follows to any depth.
fs::path longForm(const fs::path& dir) {
    fs::path full = fs::absolute(dir).lexically_normal();
    full.make_preferred();
    return fs::path(LR"(\\?\)" + full.native());
}

// Everything below `dir`, so that a leftover temporary file shows.
std::vector<std::string> contents(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path root = longForm(dir);
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        names.push_back(utf8(fs::path(it->path().native().substr(root.native().size() + 1))));
    std::sort(names.begin(), names.end());
    return names;
}

// A folder this process may not write into: a read-only mount that the test script
// makes (Wine cannot make one by itself, and permissions do not stop an administrator).
fs::path readOnlyFolder() {
    const wchar_t* dir = _wgetenv(L"GW_READONLY_FOLDER");
    return dir ? fs::path(dir) : fs::path();
}

// A folder nested so deep that a file in it is far beyond MAX_PATH.
fs::path deepFolder(const fs::path& base) {
    fs::path dir = base;
    for (int i = 0; dir.native().size() < 300; ++i) dir /= L"a folder with a rather long name " + std::to_wstring(i);
    return dir;
}

constexpr std::string_view kHard =
    "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";

class FileRules : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("gw-rules-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(old_);
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(longForm(dir_), ec))
            SetFileAttributesW(e.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(longForm(dir_), ec);
    }
    static void enterGivens(Game& game, std::string_view givens) {
        for (int i = 0; i < 81; ++i)
            if (givens[std::size_t(i)] != '.') game.doubleClickMark(markOf(cellOfReading(i), givens[std::size_t(i)] - '0'));
    }

    ScriptedPlatform platform;
    fs::path dir_, old_;
};

struct SaveCase {
    const char* name;
    // Prepares the place and returns the name that Save is given, as UTF-8; empty to skip.
    std::function<std::string(const fs::path& dir)> prepare;
    const char* says;  // in the message; nullptr: Save succeeds
};

const std::string kOld = "an old board\r\n";

const SaveCase kSaveCases[] = {
    {"ReadOnlyFile",
     [](const fs::path& dir) {
         writeBytes(dir / "kept.qzl", kOld);
         SetFileAttributesW((dir / "kept.qzl").c_str(), FILE_ATTRIBUTE_READONLY);
         return std::string("kept.qzl");
     },
     "\"kept.qzl\": it is read-only"},
    {"FolderThatCannotBeWritten",
     [](const fs::path&) {
         const fs::path ro = readOnlyFolder();
         return ro.empty() ? std::string() : utf8(ro / "new.qzl");
     },
     "new.qzl\": "},
    {"LessThan", [](const fs::path&) { return std::string("a<b.qzl"); }, "Windows does not allow this name"},
    {"GreaterThan", [](const fs::path&) { return std::string("a>b.qzl"); }, "Windows does not allow this name"},
    {"Pipe", [](const fs::path&) { return std::string("a|b.qzl"); }, "Windows does not allow this name"},
    {"Question", [](const fs::path&) { return std::string("what?.qzl"); }, "Windows does not allow this name"},
    {"Star", [](const fs::path&) { return std::string("all*.qzl"); }, "Windows does not allow this name"},
    {"Quote", [](const fs::path&) { return std::string("say \"x\".qzl"); }, "Windows does not allow this name"},
    {"ControlCharacter", [](const fs::path&) { return std::string("tab\t.qzl"); }, "Windows does not allow this name"},
    // Beyond MAX_PATH the file is simply written and read back.
    {"PathLongerThanMaxPath",
     [](const fs::path& dir) {
         const fs::path deep = deepFolder(dir);
         fs::create_directories(longForm(deep));
         return utf8(deep / "board.qzl");
     },
     nullptr},
};

class SaveUnderWindowsRules : public FileRules, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveUnderWindowsRules, SaysWhyAndLosesNothing) {
    const SaveCase& c = GetParam();
    const std::string name = c.prepare(dir_);
    if (name.empty()) GTEST_SKIP() << "GW_READONLY_FOLDER names no read-only folder";
    const std::vector<std::string> before = contents(dir_);
    const fs::path target = pathFromUtf8(name);
    std::error_code ec;
    const bool existed = fs::exists(target, ec);
    const std::string old = existed ? readBytes(target) : std::string();

    Game game(platform);
    game.toggleMark(40);
    const BoardState board = game.board.state();
    platform.messages.clear();
    platform.choose(name);
    game.saveCommand();
    EXPECT_EQ(game.board.state(), board);
    if (!c.says) {
        EXPECT_TRUE(platform.messages.empty()) << platform.messages[0].text;
        EXPECT_EQ(readBytes(target), encodeSnapshot(game.board));
        game.toggleMark(41);
        platform.choose(name);
        game.openCommand();
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_EQ(game.board.state(), board);
        return;
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find(c.says), std::string::npos) << platform.messages[0].text;
    EXPECT_EQ(platform.messages[0].text.rfind("cannot write \"", 0), 0u) << platform.messages[0].text;
    EXPECT_EQ(fs::exists(target, ec), existed);
    if (existed) {
        EXPECT_EQ(readBytes(target), old);
    }
    std::vector<std::string> after = contents(dir_);
    after.erase(std::remove(after.begin(), after.end(), "autosave.qzl"), after.end());
    EXPECT_EQ(after, before);
    if (const fs::path ro = readOnlyFolder(); !ro.empty()) {
        EXPECT_TRUE(contents(ro).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, SaveUnderWindowsRules, ::testing::ValuesIn(kSaveCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Open under the same rules: the name's fault said plainly, the board and Undo untouched.
TEST_F(FileRules, OpenOfForbiddenNameSaysSo) {
    Game game(platform);
    game.toggleMark(7);
    const BoardState board = game.board.state();
    platform.choose("a|b.qzl");
    game.openCommand();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "cannot open \"a|b.qzl\": Windows does not allow this name (none of < > : \" / \\ | ? * in a file's name)");
    EXPECT_EQ(game.board.state(), board);
    EXPECT_TRUE(game.undoEnabled);
}

struct SnapshotCase {
    const char* name;
    // Makes the undo and trial snapshots unwritable in the folder `dir`, or returns the
    // folder to run in instead; empty to skip.
    std::function<fs::path(const fs::path& dir)> prepare;
};

const SnapshotCase kSnapshotCases[] = {
    {"ReadOnlySnapshots",
     [](const fs::path& dir) {
         for (const char* f : {"autosave.qzl", "postulation.qzl"}) {
             writeBytes(dir / f, kOld);
             SetFileAttributesW((dir / f).c_str(), FILE_ATTRIBUTE_READONLY);
         }
         return dir;
     }},
    {"FoldersInTheirPlace",
     [](const fs::path& dir) {
         fs::create_directory(dir / "autosave.qzl");
         fs::create_directory(dir / "postulation.qzl");
         return dir;
     }},
    {"FolderThatCannotBeWritten", [](const fs::path&) { return readOnlyFolder(); }},
};

class SnapshotsUnderWindowsRules : public FileRules, public ::testing::WithParamInterface<SnapshotCase> {};

// Think and Undo give what they give where the snapshots can be written, and say nothing.
TEST_P(SnapshotsUnderWindowsRules, ThinkAndUndoAsAnywhere) {
    fs::create_directory(dir_ / "free");
    fs::current_path(dir_ / "free");
    Game free(platform);
    enterGivens(free, kHard);
    const BoardState start = free.board.state();
    const std::string_view verdict = free.thinkCommand().think->verdict;
    ASSERT_GT(free.solver().counters.postulateCalls, 0);
    fs::current_path(dir_);

    const fs::path where = GetParam().prepare(dir_);
    if (where.empty()) GTEST_SKIP() << "GW_READONLY_FOLDER names no read-only folder";
    fs::current_path(where);
    platform.messages.clear();
    Game game(platform);
    enterGivens(game, kHard);
    EXPECT_EQ(game.thinkCommand().think->verdict, verdict);
    EXPECT_EQ(game.board.state(), free.board.state());
    EXPECT_EQ(game.solver().counters.postulateCalls, free.solver().counters.postulateCalls);
    game.undoCommand();
    EXPECT_EQ(game.board.state(), start);
    game.toggleMark(3);
    game.undoCommand();
    EXPECT_EQ(game.board.state(), start);
    EXPECT_TRUE(platform.messages.empty()) << platform.messages[0].text;
    fs::current_path(dir_);
}

INSTANTIATE_TEST_SUITE_P(Rules, SnapshotsUnderWindowsRules, ::testing::ValuesIn(kSnapshotCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace gw
