// SPDX-License-Identifier: GPL-3.0-or-later
// One step of the ladder, whatever the technique: what it places, what it removes, what
// shows the pattern on the board, and its words. Every finder answers in this one type.
#pragma once

#include "board/words.h"
#include "ladder/grid.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gw::ladder {

// A link between two candidates of a chain or net, drawn from `from` to `to`: strong
// (if `from` is false, `to` is true), drawn solid, or weak (if `from` is true, `to` is
// false), drawn dashed. A grouped node is drawn from its first candidate.
struct Link {
    int from = 0;
    int to = 0;
    bool strong = false;
    friend bool operator==(const Link&, const Link&) = default;
};

struct Step {
    std::string_view technique;  // the rung's id, "x-wing"
    double score = 0;            // the rung's score, or more for a bigger pattern of it
    std::vector<int> place;      // candidates placed, ascending
    std::vector<int> remove;     // candidates removed, ascending; not the peers of a placement
    // What shows the pattern: its cells, its candidates (drawn in the hint colour), its
    // other candidates (the second colour of a colouring, a fish's fins, a chain's off
    // nodes), its units and the links of a chain or net.
    std::vector<int> cells;
    std::vector<int> marks;
    std::vector<int> otherMarks;
    std::vector<int> units;
    std::vector<Link> links;
    Words words;  // the step in one line, as Hint tells it

    bool progress() const { return !place.empty() || !remove.empty(); }
};

// What a finder may rely on.
struct Context {
    // Whether the board has exactly one solution; the uniqueness rungs run only then.
    bool unique = true;
    // The candidates that some solution of the board takes, cell by cell (for one
    // solution, its digits). A finder may use them only to choose where to look: a
    // candidate outside them is the only kind a sound step can remove, so the forcing
    // rungs try no other; the step itself must stand as a proof without them.
    const std::array<std::uint16_t, kCellCount>* possible = nullptr;
    // Set from elsewhere to stop a long search; a finder that sees it answers false.
    const std::atomic<bool>* cancel = nullptr;
    bool cancelled() const { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }
};

// A finder answers the first step of its technique that it sees on the board, making
// progress, or false. It must be sound: it never removes a candidate, or places a digit,
// that any solution of the board disagrees with.
using Finder = bool (*)(const Grid& grid, const Context& context, Step& step);

// Words for a finder's line. A cell's name ("r3c5"), a list of cells ("r1c2, r1c7"), a
// list of digits ("2 and 5"), a unit ("row 3", "column 5", "box 9"), and the removals in
// the words of Think's subsets ("4 from r1c3, r5c7; 6 from r2c2").
std::string cellName(int cell);                 // "r3c5"
std::string candidateName(int cand, char sign);  // "r3c5=4" with '=', "r3c5-4" with '-'
Words cellWords(int cell);
Words cellListWords(const std::vector<int>& cells);
Words digitListWords(std::uint16_t digits);
Words unitWords(int unit);
Words unitListWords(const std::vector<int>& units);
Words removalWords(const std::vector<int>& removed);
// The usual line of an elimination: "<pattern>: removes <removals>".
Words eliminationWords(Words pattern, const std::vector<int>& removed);
// A candidate as chains name their nodes: "r3c5=4".
Words candidateWords(int cand);

// Sorts and removes duplicates; finders collect removals in any order.
void normalise(std::vector<int>& candidates);

}  // namespace gw::ladder
