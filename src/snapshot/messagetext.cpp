// SPDX-License-Identifier: GPL-3.0-or-later
// Quoting and cutting user text for messages, in one place for every floor.
#include "snapshot/messagetext.h"

#include <cstdio>

namespace gw {

std::string cutShort(std::string_view text, std::size_t longest) {
    if (text.size() <= longest) return std::string(text);
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return std::string(text.substr(0, cut)) + "...";
}

std::string quotedPath(std::string_view path) {
    constexpr std::size_t kLongest = 4096;
    return "\"" + cutShort(path, kLongest) + "\"";
}

std::string oneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) {
            line += c;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            line += buf;
        }
    }
    return line;
}

}  // namespace gw
