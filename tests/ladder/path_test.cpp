// SPDX-License-Identifier: GPL-3.0-or-later
// Whole paths: every step of every path over the public sets sound by the counter, the
// path ends as the counter says the board does, and the ends that are not "solved".
#include "ladder_test_support.h"

#include <fstream>

namespace gw::ladder_test {
namespace {

// Applies the path's steps one by one, checking each against the board's solution.
void walk(const Grid& start, const Path& path) {
    const Survey s = survey(start);
    Grid grid = start;
    for (const Step& step : path.steps) {
        ASSERT_TRUE(step.progress()) << step.technique;
        for (const int c : step.remove) {
            ASSERT_TRUE(grid.hasCandidate(c)) << step.technique << " removes the absent " << removalName(c);
            ASSERT_FALSE(s.possible[cellOf(c)] & bitOf(digitOf(c))) << step.technique << " removes " << removalName(c)
                                                                    << ": " << step.words.english();
        }
        for (const int c : step.place)
            ASSERT_TRUE(s.possible[cellOf(c)] & bitOf(digitOf(c))) << step.technique << " places " << placementName(c);
        applyStep(grid, step);
    }
}

TEST(Path, EasyPuzzleIsSolvedBySinglesAlone) {
    const Grid grid = gridOf("003020600900305001001806400008102900700000008006708200002609500800203009005010300");
    const std::optional<Path> path = solvePath(grid);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->result, Result::Solved);
    EXPECT_EQ(path->steps.size(), 81u - 32u);
    EXPECT_LE(path->score, 2.3);
    EXPECT_EQ(path->level(), Level::Easy);
    walk(grid, *path);
}

TEST(Path, EndsThatAreNotSolved) {
    // Two 5s in row 1; an empty board; a board whose row 1 has no place for 9.
    EXPECT_EQ(solvePath(gridOf("55" + std::string(79, '.')))->result, Result::Inconsistent);
    const std::optional<Path> empty = solvePath(gridOf(std::string(81, '.')));
    EXPECT_EQ(empty->result, Result::Several);
    EXPECT_TRUE(empty->steps.empty());
    std::string noNine = "1234567.." + std::string(72, '.');
    noNine[9 * 3 + 7] = '9';
    noNine[9 * 6 + 8] = '9';
    EXPECT_EQ(solvePath(gridOf(noNine))->result, Result::None);
}

TEST(Path, SeveralSolutionsStopWhereNoSoundStepIsLeft) {
    // A solved grid opened at r1c2, r1c7, r2c2, r2c7 (8 6 / 6 8, two solutions) and a
    // few more cells: the path places what is forced and stops short of the rectangle.
    const Grid grid = gridOf("4.3921.579.7345.21251876493548132976729564138.367982453726895148142537696954173..");
    const std::optional<Path> path = solvePath(grid);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->result, Result::Several);
    walk(grid, *path);
}

TEST(Levels, ByScore) {
    EXPECT_EQ(levelOfScore(1.2), Level::Easy);
    EXPECT_EQ(levelOfScore(2.3), Level::Easy);
    EXPECT_EQ(levelOfScore(2.6), Level::Medium);
    EXPECT_EQ(levelOfScore(3.4), Level::Medium);
    EXPECT_EQ(levelOfScore(3.6), Level::Hard);
    EXPECT_EQ(levelOfScore(5.6), Level::Hard);
    EXPECT_EQ(levelOfScore(5.7), Level::Expert);
    EXPECT_EQ(levelOfScore(8.0), Level::Expert);
    EXPECT_EQ(levelOfScore(8.5), Level::Extreme);
}

// Under the sanitizers a sample of each set (every tenth puzzle) is walked; the native
// suite walks them whole.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kStride = 10;
#else
constexpr std::size_t kStride = 1;
#endif

// Every puzzle of a public set walked to its end; every step checked.
void walkSet(const char* name, std::size_t limit) {
    std::ifstream in(std::string(GW_PUZZLE_DIR) + "/" + name);
    ASSERT_TRUE(in) << name;
    std::string line;
    std::size_t n = 0;
    for (std::size_t at = 0; n < limit && std::getline(in, line); ++at) {
        if (line.size() < 81 || at % kStride != 0) continue;
        const Grid grid = gridOf(line.substr(0, 81));
        const std::optional<Path> path = solvePath(grid);
        ASSERT_TRUE(path);
        ASSERT_EQ(path->result, Result::Solved) << line;
        walk(grid, *path);
        ++n;
    }
}

TEST(PublicSets, Easy) { walkSet("easy.txt", 200); }
TEST(PublicSets, NorvigHardest) { walkSet("norvig-hardest.txt", 11); }
TEST(PublicSets, KaggleSample) { walkSet("kaggle-sample.txt", 1000); }
TEST(PublicSets, Sudoku17Sample) { walkSet("sudoku17-sample.txt", 2000); }
TEST(PublicSets, Top95) { walkSet("top95.txt", 95); }
TEST(PublicSets, Hardest) { walkSet("hardest.txt", 400); }
TEST(PublicSets, Top1465) { walkSet("top1465.txt", 1465); }

}  // namespace
}  // namespace gw::ladder_test
