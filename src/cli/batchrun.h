// SPDX-License-Identifier: GPL-3.0-or-later
// Think over a whole collection of puzzles, one line of figures a puzzle and a summary,
// for measuring how far Think gets on a set and how long it takes.
#pragma once

#include "formats/puzzletext.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace gw {

class ByteSource;

struct BatchSummary {
    std::int64_t puzzles = 0;
    std::int64_t solved = 0;     // "Valid" with all 81 cells solved
    std::int64_t stuck = 0;      // "Valid" with cells left open
    std::int64_t invalid = 0;    // "Invalid"
    std::int64_t malformed = 0;  // not a puzzle; Think did not run
    // Reading stopped at a puzzle longer than any format; a read error is the source's.
    std::optional<ParseError> tooLong;
};

struct BatchOptions {
    int jobs = 1;  // puzzles thought about at once, each on a thread of its own
    // Where each final board goes, in `boardFormat`, in input order; a malformed puzzle
    // leaves a comment line in its place. Null: nowhere.
    std::ostream* boards = nullptr;
    Format boardFormat = Format::Line;
};

// Runs Think on every puzzle read from `source`, each on a starting board of its own
// built as import builds it, and writes one line per puzzle (number, verdict, cells
// solved, postulate calls, the time Think took) and a summary line for the collection
// named `name` to `out`, in input order whatever the number of jobs. Trials are kept in
// memory. Memory does not grow with the length of the collection.
BatchSummary runCollection(std::string_view name, ByteSource& source, std::ostream& out, const BatchOptions& options = {});

}  // namespace gw
