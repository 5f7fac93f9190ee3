// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs that are not boards and never end, offered to Open: a 2 GB file (sparse, so it
// costs no disk), /dev/zero and /dev/urandom. Each is refused after a bounded read, the
// board stays as it was, and the memory of a process that tries stays small. The
// bound is checked in bytes read and memory, not in time.
#include "clirun.h"
#include "hardpuzzles.h"
#include "scratch.h"

#include "snapshot/snapshot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace gw::faults {
namespace {

namespace fs = std::filesystem;

// Bytes this process has read through system calls so far, or -1 where the kernel does
// not count them.
long long bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

constexpr long long kTwoGigabytes = 2LL << 30;
// Reading stops at the snapshot limit (the C library may read a buffer beyond it, and
// Open may look at the start of a file more than once): far below what is offered.
constexpr long long kReadBound = 1 << 20;

std::string makeSparseFile(const Scratch& scratch) {
    const fs::path path = scratch / "huge.qzl";
    const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd < 0 || ftruncate(fd, kTwoGigabytes) != 0) return {};
    close(fd);
    return path.string();
}

class EndlessInput : public ::testing::TestWithParam<const char*> {
protected:
    std::string pathOf(const Scratch& scratch) const {
        const std::string which = GetParam();
        return which == "sparse" ? makeSparseFile(scratch) : which;
    }
};

TEST_P(EndlessInput, OpenRefusesAfterABoundedRead) {
    Scratch scratch;
    const std::string path = pathOf(scratch);
    ASSERT_FALSE(path.empty()) << "cannot make a sparse file here";
    ScriptedPlatform platform;
    Game game(platform);
    enterPuzzle(game, kHardPuzzles[0]);
    game.toggleMark(markOf(cellAt(0, 1), 2));
    const BoardState board = game.board.state();

    const long long before = bytesRead();
    platform.choose(path);
    game.openCommand();
    const long long read = bytesRead() - before;

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("is not a board"), std::string::npos) << platform.messages[0].text;
    EXPECT_NE(platform.messages[0].text.find(path), std::string::npos) << platform.messages[0].text;
    EXPECT_EQ(game.board.state(), board);
    EXPECT_TRUE(game.undoEnabled) << "a refused Open leaves Undo as it was";
    if (before >= 0) {
        EXPECT_LE(read, kReadBound) << "Open read " << read << " bytes";
        RecordProperty("BytesRead", std::to_string(read));
    }
}

// The command-line tool, as a process of its own: exit status 2, no output file, and a
// peak memory far below what holding the input would take.
TEST_P(EndlessInput, CommandLineToolStaysSmall) {
    Scratch scratch;
    const std::string path = pathOf(scratch);
    ASSERT_FALSE(path.empty()) << "cannot make a sparse file here";
    const fs::path out = scratch / "out.qzl";
    for (const char* command : {"think", "play"}) {
        const CliResult run = CliRun::run({command, path, out.string()}, scratch.path());
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("is not a board"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(out));
        EXPECT_LT(run.maxRssKb, 256 * 1024) << command << " took " << run.maxRssKb << " KiB";
        RecordProperty(std::string("PeakKiB_") + command, std::to_string(run.maxRssKb));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, EndlessInput, ::testing::Values("sparse", "/dev/zero", "/dev/urandom"),
                         [](const auto& test) {
                             return std::string(test.index == 0 ? "Sparse2GB" : test.index == 1 ? "DevZero" : "DevUrandom");
                         });

}  // namespace
}  // namespace gw::faults
