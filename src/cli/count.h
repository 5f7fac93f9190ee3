// SPDX-License-Identifier: GPL-3.0-or-later
// The count command: how many solutions each puzzle of a collection has, none,
// one or several, with its marks when it carries them.
#pragma once

#include "formats/puzzletext.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class ByteSource;

struct CountSummary {
    std::int64_t puzzles = 0;
    std::int64_t one = 0, several = 0, none = 0;
    std::int64_t malformed = 0;
    // Reading stopped at a puzzle longer than any format; a read error is the
    // source's.
    std::optional<ParseError> tooLong;
};

// Counts the solutions of every puzzle read from `source` up to two, `jobs`
// puzzles at once, and writes one line per puzzle in input order and a summary
// line for the collection named `name` to `out`. Memory does not grow with the
// collection's length.
CountSummary countCollection(std::string_view name, ByteSource& source, std::ostream& out, int jobs);

// The command over its files ("-" for `in`): each collection counted and summed
// up in turn; a file that cannot be read, or is not read to its end, goes to
// `complain`. Returns the exit status: 0, or 2 when something was complained
// of.
int countFiles(const std::vector<std::string>& files, int jobs, std::istream& in, std::ostream& out,
               const std::function<void(const std::string&)>& complain);

}  // namespace gw
