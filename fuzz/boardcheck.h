// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold of every board the program can hold, however a file or a run of
// gestures made it; the fuzz targets check it after every step.
#pragma once

#include "board/board.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace gw::fuzz {

// Stops the run with a message when `ok` is false, so that libFuzzer keeps the input.
void require(bool ok, std::string_view what);

// The marks' bit sets agree with their texts, a cell's marks show exactly when its big
// digit is hidden, and the board survives being written and read back unchanged.
void checkBoard(const Board& board);
// The same for one board after another, `last` keeping the state last checked: what it
// has in common with the board (the whole board, or cells alike in both) is not gone
// through again. An action target checks after every gesture, and most gestures change
// a cell or a few, or nothing.
// Every board checked this way is also remembered for the life of the process (see
// KnownBoards), with the cells found sound, and not gone through again.
void checkBoard(const Board& board, std::optional<BoardState>& last);

// Boards remembered for the life of a fuzzing process, for a check worked out from a
// board's state alone: a board that passed it once passes it again, and the fuzzer's
// inputs come back to the same boards again and again (every run starts from the same
// one, and most inputs begin as one before them began). A failed check stops the
// process, so only sound boards are added. Each board has one slot by its hash and is
// known while the slot holds it; boards with odd texts too long for a slot are never
// kept. All memory is taken at the start: the fuzzer takes memory that a run keeps for
// a possible leak and looks for one at length.
class KnownBoards {
public:
    explicit KnownBoards(std::size_t slots = 1 << 14) : slots_(slots) {}
    // Runs `check` on a board not known yet, then remembers the board; the board is
    // turned into its key once for both.
    template <class Check>
    void once(const BoardState& s, Check&& check) {
        if (!keyOf(s, scratch_)) return check();
        Key& slot = slots_[slotOf(scratch_)];
        if (slot.size == scratch_.size && std::memcmp(slot.bytes.data(), scratch_.bytes.data(), slot.size) == 0) return;
        check();
        slot.size = scratch_.size;
        std::memcpy(slot.bytes.data(), scratch_.bytes.data(), scratch_.size);
    }

private:
    struct Key {
        std::uint16_t size = 0;
        std::array<char, 1024> bytes{};
    };
    static bool keyOf(const BoardState& s, Key& key);
    std::size_t slotOf(const Key& key) const;

    std::vector<Key> slots_;
    Key scratch_;
};

}  // namespace gw::fuzz
