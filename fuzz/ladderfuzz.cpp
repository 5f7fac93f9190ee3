// SPDX-License-Identifier: GPL-3.0-or-later
// The ladder on random boards with random candidates: every step it takes is checked
// against the counter (nothing a solution takes is removed, what is placed is the
// solution's), every step makes progress, and the path ends.
//
// Input: up to 81 bytes of cells (a byte's value mod 10 is the digit placed, 0 open), then
// two bytes per open cell for its candidates (missing bytes leave every digit).
#include "ladder/ladder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

using namespace gw::ladder;

namespace {

[[noreturn]] void fail(const char* what, const Step& step) {
    std::fprintf(stderr, "board check failed: %s (%s: %s)\n", what, std::string(step.technique).c_str(),
                 step.words.english().c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Grid grid;
    grid.cand.fill(kAllDigits);
    std::size_t at = 0;
    for (int k = 0; k < kCellCount && at < size; ++k, ++at) {
        const int d = data[at] % 10;
        if (d) grid.place(k, d);
    }
    for (int k = 0; k < kCellCount && at + 1 < size; ++k) {
        if (grid.placed(k)) continue;
        grid.cand[k] = std::uint16_t((data[at] | data[at + 1] << 8) & kAllDigits);
        at += 2;
    }
    const Survey found = survey(grid);
    if (found.state != Result::Solved && found.state != Result::Several) return 0;
    Context context;
    context.unique = found.state == Result::Solved;
    context.possible = &found.possible;
    for (int steps = 0; grid.openCount() > 0; ++steps) {
        const std::optional<Step> step = nextStep(grid, context);
        if (!step) {
            if (context.unique) {
                Step none;
                fail("a board with one solution left unfinished", none);
            }
            break;
        }
        if (!step->progress()) fail("a step without progress", *step);
        for (const int c : step->remove) {
            if (!grid.hasCandidate(c)) fail("a removal of an absent candidate", *step);
            if (found.possible[cellOf(c)] & bitOf(digitOf(c))) fail("a removal of a solution's candidate", *step);
        }
        for (const int c : step->place) {
            if (!grid.hasCandidate(c)) fail("a placement of an absent candidate", *step);
            if (!(found.possible[cellOf(c)] & bitOf(digitOf(c)))) fail("a placement that no solution makes", *step);
        }
        applyStep(grid, *step);
        if (steps > kCandidateCount) fail("a path longer than the board's candidates", *step);
    }
    return 0;
}
