// SPDX-License-Identifier: GPL-3.0-or-later
// What belongs to the board on screen besides the board itself: the user's colours on
// candidates and cells, and the time spent on it; whether it is finished and right; and
// the file that keeps all three between runs.
#pragma once

#include "board/board.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gw {

// Four colours for candidates and four for cells, 1 to 4 (0 for none), in two pairs
// that stand apart: 1 and 2, 3 and 4. They paint nothing of the board's own state and
// never change what a gesture does.
struct UserColours {
    static constexpr int kColours = 4;
    std::array<std::uint8_t, kMarks> marks{};
    std::array<std::uint8_t, kCells> cells{};

    // The next colour, after 4 none again.
    void cycleMark(int m) { marks[m] = std::uint8_t((marks[m] + 1) % (kColours + 1)); }
    void cycleCell(int k) { cells[k] = std::uint8_t((cells[k] + 1) % (kColours + 1)); }
    void clear() { *this = {}; }
    bool empty() const { return *this == UserColours{}; }
    friend bool operator==(const UserColours&, const UserColours&) = default;
};

using Millis = std::int64_t;

// Time spent on a board, in milliseconds of a monotonic clock that the caller reads: it
// runs while the window is active and stops for good once the board is finished.
class PlayClock {
public:
    // From `from` (a kept time, or 0) at `now`: a new board.
    void restart(Millis now, Millis from = 0) {
        elapsed_ = from;
        since_ = now;
        stopped_ = false;
    }
    // The window in front, or minimised or behind another.
    void setActive(bool active, Millis now) {
        if (active == active_) return;
        settle(now);
        active_ = active;
    }
    void stop(Millis now) {
        settle(now);
        stopped_ = true;
    }
    bool stopped() const { return stopped_; }
    Millis elapsed(Millis now) const { return elapsed_ + (active_ && !stopped_ ? now - since_ : 0); }

private:
    void settle(Millis now) {
        elapsed_ = elapsed(now);
        since_ = now;
    }
    Millis elapsed_ = 0, since_ = 0;
    bool active_ = true, stopped_ = false;
};

// "4:07", or "1:02:03" from an hour on; whole seconds, rounded down.
std::string clockText(Millis elapsed);

// Whether every cell holds a placed digit and together they are the one solution the
// exact counter finds for them.
bool finishedRight(const Board& board);

// The kept board: a header line, the clock, the colours, then the board's snapshot as
// Save writes it.
std::string encodeKeptBoard(const Board& board, const UserColours& colours, Millis clock);
// Reads it back whole before anything is applied: empty words, or what is wrong.
Words decodeKeptBoard(std::string_view bytes, BoardState& board, UserColours& colours, Millis& clock);

}  // namespace gw
