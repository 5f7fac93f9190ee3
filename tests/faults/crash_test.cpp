// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed in the middle of writing a snapshot: the file it was replacing must
// hold either the old board or the new one, whole, never a mix or a stub.
#include "clirun.h"
#include "hardpuzzles.h"
#include "scratch.h"

#include "snapshot/files.h"
#include "snapshot/snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace gw::faults {
namespace {

namespace fs = std::filesystem;

// Removes everything in `folder` but `keep`; returns how many entries that was.
int removeAllBut(const fs::path& folder, const std::vector<std::string>& keep) {
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (std::find(keep.begin(), keep.end(), entry.path().filename().string()) != keep.end()) continue;
        fs::remove_all(entry.path());
        ++removed;
    }
    return removed;
}

// A forked copy of the program saves two boards in turn over one file, as fast as it
// can, and is killed at a random moment.
TEST(KilledMidSave, TheFileHoldsTheOldOrTheNewBoardWhole) {
    Scratch scratch;
    const std::string target = (scratch / "board.qzl").string();
    ScriptedPlatform platform;
    Game first(platform), second(platform);
    enterPuzzle(first, kHardPuzzles[0]);
    enterPuzzle(second, kHardPuzzles[1]);
    const std::string firstBytes = encodeSnapshot(first.board), secondBytes = encodeSnapshot(second.board);
    ASSERT_EQ(first.saveSnapshot(target, -1).english(), "");

    std::mt19937 random(20240611);
    // Most kills land outside the short stretch between creating the temporary file and
    // renaming it, so the rounds go on until enough have landed inside it.
    int killedInsideASave = 0;  // a temporary file was left: the kill came between its creation and the rename
    int round = 0;
    for (; round < 2000 && killedInsideASave < 8; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (long n = 0;; ++n) {
                (n % 2 ? first : second).saveSnapshot(target, -1);
                if (n == 0 && write(ready[1], "x", 1) != 1) _exit(1);
            }
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        const std::string bytes = contents(target);
        ASSERT_TRUE(bytes == firstBytes || bytes == secondBytes)
            << "round " << round << ": the file holds " << bytes.size() << " bytes of neither board";
        killedInsideASave += removeAllBut(scratch.path(), {"board.qzl"});
    }
    RecordProperty("Kills", round);
    RecordProperty("KilledInsideASave", killedInsideASave);
    EXPECT_EQ(killedInsideASave, 8) << "only " << killedInsideASave << " kills landed inside a save in " << round
                                    << " rounds";
}

// gridwinkle-cli rewrites "autosave.qzl" before every click; killed at any moment, it
// leaves a snapshot that reads whole (or none yet), and its output file is all or nothing.
// The kills are timed over the length of a whole run, and the rounds go on until enough
// of them have caught the tool in the middle of its clicks: the undo snapshot then holds
// the board from before one of them, which says how far the run had come.
TEST(KilledMidSave, TheUndoSnapshotOfAKilledRunStillReads) {
    constexpr int kClicks = 400;
    Scratch scratch;
    std::vector<std::string> args = {"play", "-", (scratch / "out.qzl").string()};
    for (int i = 0; i < kClicks; ++i) args.push_back("click:" + std::to_string(i));
    args.push_back("think");

    // Click i empties mark i of the starting board, so the undo snapshot written before
    // click i is the starting board with marks 0 .. i − 1 empty.
    const auto clicksBefore = [](const BoardState& board) {
        ScriptedPlatform platform;
        Game game(platform);
        for (int i = 0; i <= kClicks; ++i) {
            if (board == game.board.state()) return i;
            if (i < kClicks) game.board.clearMark(i);
        }
        return -1;
    };

    const auto began = std::chrono::steady_clock::now();
    const CliResult whole = CliRun::run(args, scratch.path());
    const auto wholeRun = std::chrono::steady_clock::now() - began;
    ASSERT_EQ(whole.status, 0) << whole.err;
    const std::string finalBytes = contents(scratch / "out.qzl");
    fs::remove(scratch / "out.qzl");

    // The kills are spread over the whole run at first, then over the part of it where the
    // clicks were found to happen: a kill that came before the first click moves the
    // window's start to it, one that came after the last its end. Starting the tool and
    // reading its arguments can take most of a run on a busy machine, and the clicks
    // themselves a small part of it.
    using Micros = std::chrono::microseconds;
    Micros from{0}, to = std::chrono::duration_cast<Micros>(wholeRun);
    std::mt19937 random(7);
    std::vector<int> caughtAt;  // clicks done when a kill caught the tool between its first and its last click
    int round = 0, finished = 0;
    for (; round < 300 && caughtAt.size() < 12; ++round) {
        removeAllBut(scratch.path(), {});
        const Micros wait = from + (to - from) * int(random() % 1000) / 1000;
        CliRun run(args, scratch.path());
        std::this_thread::sleep_for(wait);
        kill(run.pid(), SIGKILL);
        const bool ended = run.wait().status != 128 + SIGKILL;
        finished += ended;
        // An empty file is one that the first click's write had created but not yet
        // filled: no undo snapshot yet, as when there is no file at all.
        BoardState board;
        int clicks = -1;
        if (fs::exists(scratch / "autosave.qzl") && fs::file_size(scratch / "autosave.qzl") > 0) {
            ASSERT_EQ(readSnapshotFile((scratch / "autosave.qzl").string(), board).english(), "") << "round " << round;
            clicks = clicksBefore(board);
            EXPECT_GE(clicks, 0) << "round " << round << ": the undo snapshot holds a board the run never had";
            if (clicks > 0 && clicks < kClicks) caughtAt.push_back(clicks);
        } else {
            from = std::max(from, wait);  // before the first click
        }
        if (ended || clicks == kClicks) to = std::min(to, wait);  // after the last click
        // Timing is not exact from one run to the next: a window that closes opens again.
        if (to - from < Micros(2000)) from = std::max(Micros(0), from - Micros(5000)), to += Micros(5000);
        if (fs::exists(scratch / "out.qzl")) {
            EXPECT_EQ(contents(scratch / "out.qzl"), finalBytes) << "round " << round;
        }
    }
    std::string where;
    for (const int clicks : caughtAt) where += " " + std::to_string(clicks);
    RecordProperty("WholeRunMicroseconds",
                   std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(wholeRun).count()));
    RecordProperty("Kills", round);
    RecordProperty("KillsAfterTheRunEnded", finished);
    RecordProperty("KilledMidRunAfterClicks", where);
    EXPECT_EQ(caughtAt.size(), 12u) << "only " << caughtAt.size() << " of " << round
                                    << " kills came between the first and the last click (" << finished
                                    << " after the run had ended)";
}

}  // namespace
}  // namespace gw::faults
