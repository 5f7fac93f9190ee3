// SPDX-License-Identifier: GPL-3.0-or-later
// A current folder where nothing can be written, because it is read-only or its disk is
// full: the undo and trial snapshots fail to be written, and Undo and Think must come
// out exactly as they do in a folder that takes them.
#include "hardpuzzles.h"
#include "infolder.h"
#include "mount.h"
#include "scratch.h"
#include "skips.h"

#include "snapshot/bytesource.h"
#include "snapshot/files.h"
#include "snapshot/snapshot.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <vector>

namespace gw::faults {
namespace {

namespace fs = std::filesystem;

struct Session {
    std::vector<BoardState> boards;  // after each Think
    std::vector<std::string> verdicts;
    long restores = 0;               // boards put back after a trial
    BoardState lastStart;            // the last puzzle as entered
    std::vector<ScriptedPlatform::Message> messages;
};

// For each hard puzzle: a click taken back by Undo, then Think, then Undo of the Think.
Session play(const fs::path& folder) {
    InFolder in(folder);
    ScriptedPlatform platform;
    Game game(platform);
    Session session;
    for (const std::string_view puzzle : kHardPuzzles) {
        game.resetCommand();
        enterPuzzle(game, puzzle);
        const BoardState start = game.board.state();
        Index cell = 0;
        while (game.board.bigVisible(cell)) ++cell;
        const Index mark = markOf(cell, std::countr_zero(game.board.presentMarks(cell)) + 1);
        game.toggleMark(mark);
        EXPECT_NE(game.board.state(), start);
        game.undoCommand();
        EXPECT_EQ(game.board.state(), start) << "Undo after a click";

        session.verdicts.emplace_back(game.thinkCommand().think->verdict);
        session.boards.push_back(game.board.state());
        EXPECT_TRUE(game.undoEnabled);
        game.undoCommand();
        EXPECT_EQ(game.board.state(), start) << "Undo after Think";
        session.lastStart = start;
    }
    session.restores = game.solver().counters.postulationReads;
    session.messages = platform.messages;
    return session;
}

// Fills the file system of `folder` to the last byte.
void fillUp(const fs::path& folder) {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
    }
    std::ofstream byByte(folder / "filler2", std::ios::binary);
    while (byByte.put('x') && byByte.flush()) {
    }
}

enum class Fault { ReadOnly, Full };

void PrintTo(Fault fault, std::ostream* os) { *os << (fault == Fault::ReadOnly ? "read-only" : "full"); }

class UnwritableFolder : public ::testing::TestWithParam<Fault> {};

TEST_P(UnwritableFolder, UndoAndThinkComeOutAsInAWritableFolder) {
    Scratch writable, scratch;
    const Session expected = play(writable.path());
    ASSERT_GT(expected.restores, 0) << "the puzzles should make Think try digits";
    BoardState lastUndo;
    ASSERT_EQ(readSnapshotFile((writable / "autosave.qzl").string(), lastUndo).english(), "");
    EXPECT_EQ(lastUndo, expected.lastStart) << "where it can be written, the undo snapshot is on disk";

    Mount tmpfs = Mount::tmpfs(scratch.path(), 64 * 1024);
    if (!tmpfs.ok()) GW_FAULT_UNAVAILABLE(tmpfs.failure());
    if (GetParam() == Fault::ReadOnly)
        ASSERT_TRUE(tmpfs.makeReadOnly());
    else
        fillUp(scratch.path());
    const std::string before = scratch.listing();

    const Session got = play(scratch.path());
    EXPECT_EQ(got.verdicts, expected.verdicts);
    EXPECT_EQ(got.boards, expected.boards);
    EXPECT_EQ(got.restores, expected.restores);
    EXPECT_EQ(got.messages, expected.messages) << "a snapshot that cannot be written shows no message";
    // Nothing may appear: no empty snapshot left by a failed write, no temporary file.
    EXPECT_EQ(scratch.listing(), before) << "nothing could have been written there";
}

INSTANTIATE_TEST_SUITE_P(Faults, UnwritableFolder, ::testing::Values(Fault::ReadOnly, Fault::Full),
                         [](const auto& test) { return test.param == Fault::ReadOnly ? "ReadOnly" : "Full"; });

// Save into such a folder reports the system's reason and leaves the old file as it
// was; Open from it still works.
TEST_P(UnwritableFolder, SaveRefusesAndOpenStillReads) {
    Scratch scratch;
    Mount tmpfs = Mount::tmpfs(scratch.path(), 64 * 1024);
    if (!tmpfs.ok()) GW_FAULT_UNAVAILABLE(tmpfs.failure());
    const std::string target = (scratch / "board.qzl").string();
    ScriptedPlatform platform;
    Game game(platform);
    ASSERT_EQ(game.saveSnapshot(target, -1).english(), "");
    const std::string oldBytes = encodeSnapshot(game.board);
    if (GetParam() == Fault::ReadOnly)
        ASSERT_TRUE(tmpfs.makeReadOnly());
    else
        fillUp(scratch.path());
    const std::string listing = scratch.listing();

    enterPuzzle(game, kHardPuzzles[0]);
    game.toggleMark(0);  // so that Undo is available
    const BoardState board = game.board.state();
    platform.choose(target);
    game.saveCommand();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find(target), std::string::npos) << platform.messages[0].text;
    EXPECT_NE(platform.messages[0].text.find(GetParam() == Fault::ReadOnly ? "Read-only file system" : "No space left"),
              std::string::npos)
        << platform.messages[0].text;
    EXPECT_EQ(game.board.state(), board);
    EXPECT_TRUE(game.undoEnabled);
    std::string bytes;
    bool whole = false;
    ASSERT_EQ(readFilePrefix(target, 1 << 20, bytes, whole).english(), "");
    EXPECT_EQ(bytes, oldBytes) << "the old file must stay as it was";
    EXPECT_EQ(scratch.listing(), listing) << "no temporary file may be left behind";

    platform.choose(target);
    game.openCommand();
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(encodeSnapshot(game.board), oldBytes);
    EXPECT_FALSE(game.undoEnabled);
}

}  // namespace
}  // namespace gw::faults
