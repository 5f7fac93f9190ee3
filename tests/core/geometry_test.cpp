// SPDX-License-Identifier: GPL-3.0-or-later
// Element numbering, unit arithmetic and the unit tables that start-up fills.
#include "testsupport.h"

namespace gw {
namespace {

TEST(Geometry, MarkIndexMapsToRowColumnQuadrant) {
    struct Case { int mark, row, column, quadrant; };
    // A mark is 9 * cell + digit - 1, and cells are numbered box by box. Mark 400 lies in cell 44,
    // which is box 4 (44 / 9) at place 8 (44 % 9), the last of that box: row 3 + 2 = 5, column 3 +
    // 2 = 5.
    const Case cases[] = {
        {0, 0, 0, 0},   {8, 0, 0, 0},   {9, 0, 1, 0},   {27, 1, 0, 0},  {80, 2, 2, 0},
        {81, 0, 3, 1},  {242, 2, 8, 2}, {243, 3, 0, 3}, {400, 5, 5, 4}, {728, 8, 8, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getRow(c.mark), c.row) << c.mark;
        EXPECT_EQ(getColumn(c.mark), c.column) << c.mark;
        EXPECT_EQ(getQuadrant(c.mark), c.quadrant) << c.mark;
    }
    // Every mark of a cell shares the cell's row and column, and cellAt inverts them.
    for (int m = 0; m < kMarks; ++m) {
        // 9 * (m / 9) is the first mark of the same cell.
        EXPECT_EQ(getRow(m), getRow(9 * (m / 9)));
        EXPECT_EQ(getColumn(m), getColumn(9 * (m / 9)));
        EXPECT_EQ(cellAt(getRow(m), getColumn(m)), m / 9);
    }
}

TEST(Geometry, StartUpFillsUnitTablesWithEveryCellOnce) {
    test::ScriptedPlatform platform;
    Game game(platform);
    const auto cellsOf = [](const Unit& u) {
        std::vector<int> v;
        for (Cell c : u) v.push_back(c.k);
        return v;
    };
    // Row 1 crosses boxes 0, 1 and 2 and takes places 3 to 5 of each, hence the jumps of 9 between
    // the groups. Column 1 takes places 1, 4 and 7 of boxes 0, 3 and 6.
    EXPECT_EQ(cellsOf(game.units.rows[1]), (std::vector<int>{3, 4, 5, 12, 13, 14, 21, 22, 23}));
    EXPECT_EQ(cellsOf(game.units.columns[1]), (std::vector<int>{1, 4, 7, 28, 31, 34, 55, 58, 61}));
    EXPECT_EQ(cellsOf(game.units.quadrants[4]), (std::vector<int>{36, 37, 38, 39, 40, 41, 42, 43, 44}));
    for (const UnitTable* table : {&game.units.rows, &game.units.columns, &game.units.quadrants}) {
        std::vector<int> seen(kCells);
        for (const Unit& u : *table)
            for (Cell c : u) ++seen[std::size_t(c.k)];
        // A count of 1 for all 81 cells rules out both a missing cell and one listed twice in the
        // same table.
        EXPECT_EQ(seen, std::vector<int>(kCells, 1));
    }
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            // Rows and columns are the same grid read two ways, so swapping the indexes must reach
            // the same cell.
            EXPECT_EQ(game.units.columns[c][r], game.units.rows[r][c]);
            EXPECT_EQ(game.units.rows[r][c].k, cellAt(r, c));
            EXPECT_EQ(game.units.rows[r][c].mark(5), 9 * cellAt(r, c) + 4);
        }
}

TEST(Geometry, StartUpGivesTheStartingBoardOnePixelLower) {
    test::ScriptedPlatform platform;
    Game game(platform);
    EXPECT_EQ(game.thinking(), 0);
    EXPECT_EQ(game.postulating(), 0);
    EXPECT_FALSE(game.undoEnabled);
    for (int m = 0; m < kMarks; ++m) {
        EXPECT_EQ(game.board.markText(m), digitText(m % 9 + 1));
        EXPECT_TRUE(game.board.markVisible(m));
        EXPECT_EQ(game.board.markColour(m), kGreyTextColour);
    }
    for (int k = 0; k < kCells; ++k) {
        EXPECT_EQ(game.board.bigText(k), "");
        EXPECT_FALSE(game.board.bigVisible(k));
    }
    // Marks lie 240 apart on a 27 by 27 grid, counted from 1. Mark 728 is in the last place, 27 *
    // 240 = 6480. A big digit starts at its cell's first mark: cell 40 begins at place 13, 13 *
    // 240 = 3120. The second number is 15 more than the first each time.
    EXPECT_EQ(game.board.markRect(0), (Rect{240, 255, 255, 255}));
    EXPECT_EQ(game.board.markRect(4), (Rect{480, 495, 255, 255}));
    EXPECT_EQ(game.board.markRect(80), (Rect{2160, 2175, 255, 255}));
    EXPECT_EQ(game.board.markRect(728), (Rect{6480, 6495, 255, 255}));
    EXPECT_EQ(game.board.bigRect(40), (Rect{3120, 3135, 735, 735}));
    EXPECT_EQ(game.board.bigRect(80), (Rect{6000, 6015, 735, 735}));
}

}  // namespace
}  // namespace gw
