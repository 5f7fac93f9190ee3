// A program killed in the middle of writing a snapshot: the file it was replacing must
// hold either the old board or the new one, whole, never a mix or a stub.
#include "clirun.h"
#include "hardpuzzles.h"
#include "scratch.h"

#include "snapshot/files.h"
#include "snapshot/snapshot.h"

#include <gtest/gtest.h>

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
    ASSERT_EQ(first.saveSnapshot(target, -1), "");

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
    EXPECT_GT(killedInsideASave, 0) << "no kill landed inside a save in " << round << " rounds";
}

// gridwinkle-cli rewrites "autosave.qzl" before every click; killed at any moment, it
// leaves a snapshot that reads whole (or none yet), and its output file is all or nothing.
TEST(KilledMidSave, TheUndoSnapshotOfAKilledRunStillReads) {
    Scratch scratch;
    std::vector<std::string> args = {"play", "-", (scratch / "out.qzl").string()};
    for (int i = 0; i < 400; ++i) args.push_back("click:" + std::to_string(i % kMarks));
    args.push_back("think");

    const CliResult whole = CliRun::run(args, scratch.path());
    ASSERT_EQ(whole.status, 0) << whole.err;
    const std::string finalBytes = contents(scratch / "out.qzl");
    fs::remove(scratch / "out.qzl");

    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        removeAllBut(scratch.path(), {});
        CliRun run(args, scratch.path());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        kill(run.pid(), SIGKILL);
        run.wait();
        BoardState board;
        if (fs::exists(scratch / "autosave.qzl")) {
            EXPECT_EQ(readSnapshotFile((scratch / "autosave.qzl").string(), board), "") << "round " << round;
        }
        if (fs::exists(scratch / "out.qzl")) {
            EXPECT_EQ(contents(scratch / "out.qzl"), finalBytes) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace gw::faults
