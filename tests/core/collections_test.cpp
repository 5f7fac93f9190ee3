// Think on the public puzzle collections: never a wrong digit, never "Invalid" on a
// puzzle that has a solution. Prints how many of each set it solves completely.
#include "testsupport.h"

#include "backtrack.h"

#include <iostream>

namespace gw {
namespace {

class Collection : public test::InScratchFolder, public ::testing::WithParamInterface<const char*> {};

TEST_P(Collection, ThinkNeverContradictsTheSolution) {
    const auto path = std::filesystem::path(GW_PUZZLE_DIR) / GetParam();
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no puzzle collection at " << path;
    std::ifstream in(path);
    std::string puzzle;
    int puzzles = 0, solved = 0;
    long postulates = 0;
    while (std::getline(in, puzzle)) {
        if (puzzle.size() < 81) continue;
        ++puzzles;
        const auto solution = test::backtrackSolve(puzzle);
        ASSERT_TRUE(solution) << puzzle;
        test::ScriptedPlatform platform;
        Game game(platform);
        // Enter the givens as Think places digits; no undo snapshot per given.
        {
            const Game::UndoSnapshotOff quiet(game);
            for (int i = 0; i < 81; ++i)
                if (puzzle[std::size_t(i)] >= '1' && puzzle[std::size_t(i)] <= '9') {
                    const Index m = markOf(cellAt(i / 9, i % 9), puzzle[std::size_t(i)] - '0');
                    game.board.clearMark(m);
                    game.placeMark(m);
                }
        }
        ASSERT_EQ(game.thinkCommand(), kValid) << puzzle;
        const std::string placed = test::placedDigits(game);
        for (int i = 0; i < 81; ++i)
            ASSERT_TRUE(placed[std::size_t(i)] == '.' || placed[std::size_t(i)] == (*solution)[std::size_t(i)])
                << puzzle << " cell r" << i / 9 + 1 << "c" << i % 9 + 1;
        solved += placed == *solution;
        postulates += game.solver().counters.postulateCalls;
    }
    std::cout << GetParam() << ": " << solved << " of " << puzzles << " solved completely, " << postulates
              << " trials\n";
    RecordProperty("solved", solved);
    RecordProperty("puzzles", puzzles);
}

INSTANTIATE_TEST_SUITE_P(PublicSets, Collection,
                         ::testing::Values("easy.txt", "kaggle-sample.txt", "sudoku17-sample.txt", "top95.txt",
                                           "top1465.txt", "hardest.txt", "norvig-hardest.txt"),
                         [](const auto& param) {
                             std::string name = param.param;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace gw
