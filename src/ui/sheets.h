// SPDX-License-Identifier: GPL-3.0-or-later
// Sheets of new puzzles for paper: puzzle i of a sheet is the ladder's puzzle number i of
// the sheet's seed at its level, so a seed makes the same sheet again. Each puzzle is
// labelled with its level, seed and number; answers pages may follow.
#pragma once

#include "formats/puzzle.h"
#include "ladder/ladder.h"
#include "board/words.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace sheets {

struct SheetRequest {
    gw::ladder::Level level = gw::ladder::Level::Easy;
    int count = 1;    // 1..100
    int perPage = 1;  // 1, 2, 4 or 6
    bool answers = false;
    std::uint64_t seed = 0;
};

constexpr int kMaxCount = 100;
constexpr int kAnswersPerPage = 12;
bool validCount(int count);
bool validPerPage(int perPage);

struct SheetPuzzle {
    gw::Puzzle puzzle;                       // the givens
    std::array<std::uint8_t, 81> solution{};  // reading order
};

// Makes the sheet's puzzles in order, telling `progress` how many are done; nothing once
// `cancel` is set.
std::optional<std::vector<SheetPuzzle>> makeSheetPuzzles(const SheetRequest& request, const std::atomic<bool>* cancel,
                                                         const std::function<void(int)>& progress = {});

int sheetPageCount(const SheetRequest& request);

// The label under puzzle `number` (counted from 0), in the window's language.
QString puzzleLabel(gw::ladder::Level level, std::uint64_t seed, int number);

// Draws the sheet on a printer or PDF writer, the first page already begun. False when
// the device cannot be painted on.
bool drawSheet(QPagedPaintDevice& device, const SheetRequest& request, const std::vector<SheetPuzzle>& puzzles);

// The sheet as a PDF file on A4, written as Save writes a board: whole or not at all.
gw::Words writeSheetPdf(const std::string& path, const SheetRequest& request, const std::vector<SheetPuzzle>& puzzles);

}  // namespace sheets
