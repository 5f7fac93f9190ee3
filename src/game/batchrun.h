// Think over a whole collection of puzzles, one line of figures a puzzle and a summary,
// for measuring how far Think gets on a set and how long it takes.
#pragma once

#include <iosfwd>
#include <string_view>

namespace gw {

class Platform;

struct BatchSummary {
    int puzzles = 0;
    int solved = 0;     // "Valid" with all 81 cells solved
    int stuck = 0;      // "Valid" with cells left open
    int invalid = 0;    // "Invalid"
    int malformed = 0;  // not a puzzle; Think did not run
};

// Runs Think on every puzzle of `text`, each on a starting board of its own, and writes
// one line per puzzle (number, verdict, cells solved, postulate calls, time) and a
// summary line for the collection named `name` to `out`.
BatchSummary runBatch(std::string_view name, std::string_view text, Platform& platform, std::ostream& out);

}  // namespace gw
