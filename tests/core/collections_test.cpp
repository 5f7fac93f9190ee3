// SPDX-License-Identifier: GPL-3.0-or-later
// Think on the public puzzle collections: never a wrong digit, never "Invalid" on a
// puzzle that has a solution, and for each set exactly as many puzzles solved
// completely and as many trials as Think's fixed order of work gives.
#include "testsupport.h"

#include "backtrack.h"

#include <iostream>

namespace gw {
namespace {

// What one collection must give. The figures are compared for equality, so a change to Think that
// solves more puzzles or needs fewer trials fails here too until the table below is brought up to
// date.
struct Figures {
    const char* file;
    int puzzles, solved;
    long trials;  // postulate calls over the whole set
};

// GoogleTest finds this through the namespace of Figures and uses it to show the parameter in its
// messages; otherwise it would print the raw bytes of the struct.
void PrintTo(const Figures& figures, std::ostream* os) { *os << figures.file; }

class Collection : public test::InScratchFolder, public ::testing::WithParamInterface<Figures> {};

TEST_P(Collection, ThinkNeverContradictsTheSolution) {
    const Figures& expected = GetParam();
    const auto path = std::filesystem::path(GW_PUZZLE_DIR) / expected.file;
    // Without the collection on disk the test is skipped rather than failed.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no puzzle collection at " << path;
    std::ifstream in(path);
    std::string puzzle;
    int puzzles = 0, solved = 0;
    long postulates = 0;
    while (std::getline(in, puzzle)) {
        // Lines too short to hold 81 cells are passed over and not counted.
        if (puzzle.size() < 81) continue;
        ++puzzles;
        // An independent solver supplies the reference grid; a puzzle it cannot solve ends the
        // test for the whole set.
        const auto solution = test::backtrackSolve(puzzle);
        ASSERT_TRUE(solution) << puzzle;
        test::ScriptedPlatform platform;
        Game game(platform);
        // Enter the givens as Think places digits; no undo snapshot per given.
        {
            const Game::UndoSnapshotOff quiet(game);
            for (int i = 0; i < 81; ++i)
                if (puzzle[std::size_t(i)] >= '1' && puzzle[std::size_t(i)] <= '9') {
                    // The text runs row by row while cells are numbered box by box. At i = 3 the
                    // row is 0 and the column 3, which is cell 9, so a 5 there is mark 9 * 9 + 4 =
                    // 85.
                    const Index m = markOf(cellAt(i / 9, i % 9), puzzle[std::size_t(i)] - '0');
                    // With the undo snapshot off, placeMark on a mark that still has its text
                    // places nothing, so the mark must be emptied first.
                    game.board.clearMark(m);
                    game.placeMark(m);
                }
        }
        ASSERT_EQ(game.thinkCommand().think->verdict, kValid) << puzzle;
        const std::string placed = test::placedDigits(game);
        // Think may leave cells open, shown as dots, but each digit it did place has to match the
        // reference.
        for (int i = 0; i < 81; ++i)
            ASSERT_TRUE(placed[std::size_t(i)] == '.' || placed[std::size_t(i)] == (*solution)[std::size_t(i)])
                << puzzle << " cell r" << i / 9 + 1 << "c" << i % 9 + 1;
        // Adds 1 only when the whole grid is filled and right.
        solved += placed == *solution;
        // The game is new for each puzzle, so its counter covers this puzzle alone.
        postulates += game.solver().counters.postulateCalls;
    }
    std::cout << expected.file << ": " << solved << " of " << puzzles << " solved completely, " << postulates
              << " trials\n";
    RecordProperty("solved", solved);
    RecordProperty("puzzles", puzzles);
    // Guards the other two figures: a shortened or extended file shows up here first.
    EXPECT_EQ(puzzles, expected.puzzles);
    EXPECT_EQ(solved, expected.solved);
    EXPECT_EQ(postulates, expected.trials);
}

INSTANTIATE_TEST_SUITE_P(PublicSets, Collection,
                         ::testing::Values(Figures{"easy.txt", 200, 200, 0},
                                           Figures{"kaggle-sample.txt", 1000, 1000, 0},
                                           Figures{"sudoku17-sample.txt", 2000, 1980, 22928},
                                           Figures{"top95.txt", 95, 62, 5404},
                                           Figures{"top1465.txt", 1465, 1012, 93949},
                                           Figures{"hardest.txt", 375, 0, 21923},
                                           Figures{"norvig-hardest.txt", 11, 9, 483}),
                         [](const auto& param) {
                             // GoogleTest does not allow dots or hyphens in a test name, so
                             // kaggle-sample.txt becomes kagglesample.
                             std::string name = param.param.file;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace gw
