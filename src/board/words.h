// SPDX-License-Identifier: GPL-3.0-or-later
// Words for a person, kept as an English sentence with numbered places (%1 to %9) and
// what goes in them, so that the window can show the sentence in the user's language
// while the command-line tool prints the English one byte for byte.
#pragma once

#include <string>
#include <vector>

// Names a sentence for the translators without translating it. The window's translation
// sources are collected from every GW_WORDS(context, sentence) in the code; the context
// says who speaks ("Status", "Hint", …) and keeps apart sentences spelled alike.
#define GW_WORDS(context, sentence) ::gw::Sentence{context, sentence}

namespace gw {

struct Sentence {
    const char* context = "";
    const char* english = "";  // with %1 to %9 where the arguments go
};

struct Words {
    Sentence sentence;
    std::vector<std::string> args;  // args[0] fills %1, and so on

    bool empty() const { return *sentence.english == '\0'; }

    // The English sentence with its places filled; a place without an argument stays
    // as written, and so does a % before anything but 1 to 9.
    std::string english() const
    {
        std::string out;
        for (const char* p = sentence.english; *p != '\0'; ++p) {
            if (p[0] == '%' && p[1] >= '1' && p[1] <= '9'
                && static_cast<std::size_t>(p[1] - '1') < args.size()) {
                out += args[static_cast<std::size_t>(p[1] - '1')];
                ++p;
            } else {
                out += *p;
            }
        }
        return out;
    }
};

}  // namespace gw
