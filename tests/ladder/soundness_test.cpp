// SPDX-License-Identifier: GPL-3.0-or-later
// The colouring, chain and ALS finders on boards taken from the public sets some steps
// along their paths: every step any of them finds must be sound by the counter.
#include "ladder_test_support.h"

#include <ctime>
#include <fstream>
#include <random>

namespace gw::ladder_test {
namespace {

struct Named {
    const char* name;
    Finder finder;
};

constexpr Named kFinders[] = {
    {"simple-colours", findSimpleColours}, {"x-chain", findXChain},  {"xy-chain", findXYChain},
    {"aic", findAIC},                      {"als-xz", findAlsXZ},    {"als-xy-wing", findAlsXYWing},
};

std::vector<std::string> puzzles(const char* name) {
    std::ifstream in(std::string(GW_PUZZLE_DIR) + "/" + name);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line))
        if (line.size() >= 81) out.push_back(line.substr(0, 81));
    return out;
}

TEST(ChainSoundness, RandomBoardsAlongLadderPaths) {
    std::vector<std::string> all;
    for (const char* set : {"top95.txt", "hardest.txt", "top1465.txt"})
        for (const std::string& p : puzzles(set)) all.push_back(p);
    ASSERT_FALSE(all.empty());
    std::mt19937 random(20261218);
    std::array<int, std::size(kFinders)> found{};
    std::array<double, std::size(kFinders)> seconds{};
    int calls = 0;
    for (int round = 0; round < 100; ++round) {
        Grid grid = gridOf(all[random() % all.size()]);
        const Survey s = survey(grid);
        ASSERT_EQ(s.state, Result::Solved);
        Context context;
        context.possible = &s.possible;
        // Walk the ladder a random number of steps, then ask every finder of this family
        // about the board, and keep walking while the ladder can.
        const int stops = 1 + int(random() % 4);
        for (int stop = 0; stop < stops; ++stop) {
            const int steps = int(random() % 25);
            for (int i = 0; i < steps; ++i) {
                const std::optional<Step> step = nextStep(grid, context);
                if (!step) break;
                applyStep(grid, *step);
            }
            if (grid.openCount() == 0) break;
            for (std::size_t f = 0; f < std::size(kFinders); ++f) {
                Step step;
                // Processor time, which a busy machine does not inflate as it does the clock.
                const std::clock_t t0 = std::clock();
                const bool ok = kFinders[f].finder(grid, context, step);
                seconds[f] += double(std::clock() - t0) / CLOCKS_PER_SEC;
                ++calls;
                if (!ok) continue;
                ++found[f];
                SCOPED_TRACE(std::string(kFinders[f].name) + ": " + step.words.english());
                ASSERT_TRUE(step.progress());
                for (const int c : step.remove) ASSERT_TRUE(grid.hasCandidate(c)) << removalName(c);
                expectSound(grid, step);
                if (HasFatalFailure()) return;
            }
        }
    }
    for (std::size_t f = 0; f < std::size(kFinders); ++f)
        std::printf("%-14s found %3d, %.3f ms a call\n", kFinders[f].name, found[f],
                    1000 * seconds[f] / (calls / double(std::size(kFinders))));
}

}  // namespace
}  // namespace gw::ladder_test
