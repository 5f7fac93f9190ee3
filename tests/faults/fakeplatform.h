// The window's side of the core, scripted: file dialogs choose the paths queued here,
// questions are answered Yes, and every message is kept for the test to read.
#pragma once

#include "game/game.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace gw::faults {

class FakePlatform : public Platform {
public:
    std::deque<std::string> paths;  // chosen in the next file dialogs
    std::vector<std::string> messages;
    int quits = 0;

    Answer ask(std::string_view, std::string_view, Buttons) override { return Answer::Yes; }
    void tell(std::string_view, std::string_view text) override { messages.emplace_back(text); }
    FileChoice chooseFile(FileDialogMode) override {
        if (paths.empty()) return {FileChoice::Outcome::Cancelled, {}};
        FileChoice choice{FileChoice::Outcome::Chosen, paths.front()};
        paths.pop_front();
        return choice;
    }
    void repaint() override {}
    std::string print() override { return {}; }
    void quit() override { ++quits; }
};

// Enters an 81-character puzzle ('.' for an empty cell) as the user would: a
// double-click on the given's mark in each cell, in reading order.
inline void enterPuzzle(Game& game, std::string_view givens) {
    for (int i = 0; i < kCells; ++i) {
        if (givens[std::size_t(i)] < '1' || givens[std::size_t(i)] > '9') continue;
        const Index m = markOf(cellAt(i / 9, i % 9), givens[std::size_t(i)] - '0');
        game.toggleMark(m);
        game.placeMark(m);
    }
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
