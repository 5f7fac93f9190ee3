// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the command-line tool writes a JSON string: quotes and backslashes
// escaped, control characters as \u00XX, everything else (UTF-8 included) as it is.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace gw {

inline std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto u = std::uint8_t(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

}  // namespace gw
