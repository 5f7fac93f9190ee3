// SPDX-License-Identifier: GPL-3.0-or-later
// What the fault tests play: hard public puzzles entered as a user would, on a game
// whose platform is the shared scripted one.
#pragma once

#include "game/game.h"
#include "support/scriptedplatform.h"

#include <string_view>

namespace gw::faults {

using test::ScriptedPlatform;

// Enters an 81-character puzzle ('.' for an empty cell) as the user would: a
// double-click on the given's mark in each cell, in reading order.
inline void enterPuzzle(Game& game, std::string_view givens) {
    for (int i = 0; i < kCells; ++i)
        if (givens[std::size_t(i)] >= '1' && givens[std::size_t(i)] <= '9')
            game.doubleClickMark(markOf(cellOfReading(i), givens[std::size_t(i)] - '0'));
    game.undoEnabled = false;
}

// Hard puzzles, public ones: Think needs trials on two-candidate cells for them, so a
// run writes and restores the trial snapshot many times.
inline constexpr std::string_view kHardPuzzles[] = {
    "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....",
    "....14....3....2...7..........9...3.6.1.............8.2.....1.4....5.6.....7.8...",
    ".6.5.1.9.1...9..539....7....4.8...7.......5.8.817.5.3.....5.2............76..8...",
};

}  // namespace gw::faults
