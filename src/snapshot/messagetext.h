// SPDX-License-Identifier: GPL-3.0-or-later
// What a message quotes of a user's text: cut short when long, on one line, paths in quotes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gw {

// `text` cut to at most `longest` bytes, never inside a UTF-8 character, with "..."
// after it when anything was cut.
std::string cutShort(std::string_view text, std::size_t longest);

// The path in quotes, for a message: cut short beyond the longest path a system opens,
// so that a name made of a whole argument does not make a message of it.
std::string quotedPath(std::string_view path);

// The text as one line whatever it holds: control characters (a line end in a file
// name, say) are shown escaped as \xHH.
std::string oneLine(std::string_view text);

}  // namespace gw
