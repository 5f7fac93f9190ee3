// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the program in one folder, clicking and thinking at the same time: they
// share "autosave.qzl" and "postulation.qzl", yet each must end exactly as it does when
// it runs alone.
#include "clirun.h"
#include "hardpuzzles.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <fstream>

namespace gw::faults {
namespace {

namespace fs = std::filesystem;

// Clicks, a Think undone and done again, a placement taken back, Undo: every kind of
// action that writes or reads one of the shared files.
std::vector<std::string> session(const std::string& in, const std::string& out) {
    std::vector<std::string> args = {"play", in, out};
    for (int m = 0; m < 60; m += 3) args.push_back("click:" + std::to_string(9 * 40 + m % 9));
    for (const char* action : {"think", "undo", "think", "big:40", "undo", "think", "click:5", "undo"})
        args.push_back(action);
    return args;
}

TEST(TwoInstances, NeitherSeesTheOthersBoard) {
    Scratch alone, shared;
    ScriptedPlatform platform;
    std::string inputs[2];
    for (int i = 0; i < 2; ++i) {
        Game game(platform);
        enterPuzzle(game, kHardPuzzles[i]);
        inputs[i] = (alone / ("in" + std::to_string(i) + ".qzl")).string();
        ASSERT_EQ(game.saveSnapshot(inputs[i], -1).english(), "");
    }

    // Each alone, in a folder of its own, gives what is expected.
    CliResult expected[2];
    std::string expectedBoards[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path own = alone / ("own" + std::to_string(i));
        fs::create_directory(own);
        expected[i] = CliRun::run(session(inputs[i], (own / "out.qzl").string()), own);
        ASSERT_EQ(expected[i].status, 0) << expected[i].err;
        expectedBoards[i] = contents(own / "out.qzl");
    }

    // Then both at once in one folder, a few times over.
    for (int round = 0; round < 4; ++round) {
        std::string outs[2];
        for (int i = 0; i < 2; ++i) outs[i] = (shared / ("out" + std::to_string(i) + ".qzl")).string();
        CliRun a(session(inputs[0], outs[0]), shared.path());
        CliRun b(session(inputs[1], outs[1]), shared.path());
        const CliResult got[2] = {a.wait(), b.wait()};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(got[i].status, 0) << got[i].err;
            EXPECT_EQ(got[i].out, expected[i].out) << "instance " << i << ", round " << round;
            EXPECT_EQ(contents(outs[i]), expectedBoards[i]) << "instance " << i << ", round " << round;
        }
    }
    EXPECT_TRUE(fs::exists(shared / "autosave.qzl"));
    EXPECT_TRUE(fs::exists(shared / "postulation.qzl"));
}

}  // namespace
}  // namespace gw::faults
