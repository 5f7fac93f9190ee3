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
#define GW_WORDS(context, sentence) ::gw::Sentence{context, sentence, nullptr}
// A sentence about a number of things, said in as many forms as a language has for
// numbers: %n is the number. The English has two, for one and for any other number; the
// one for one is what translators see as its comment.
#define GW_COUNTED(context, many, one) ::gw::Sentence{context, many, one}

namespace gw {

struct Sentence {
    const char* context = "";
    const char* english = "";  // with %1 to %9 where the arguments go, or %n for a count
    const char* englishOne = nullptr;  // a counted sentence's English for one
};

// A sentence and what fills its places; or, without a sentence, a word that every
// language says alike (a digit, a cell's name, a file's name). An argument may be a
// sentence of its own ("row 3", "2 and 5"), said in the reader's language like the rest.
struct Words {
    Sentence sentence;
    std::vector<Words> args;  // args[0] fills %1, and so on
    std::string literal;      // the word itself, when there is no sentence
    long long count = 0;      // what %n says in a counted sentence

    Words() = default;
    Words(Sentence s, std::vector<Words> a = {}) : sentence(s), args(std::move(a)) {}
    Words(std::string word) : sentence{"", "", nullptr}, literal(std::move(word)), isLiteral(true) {}
    Words(const char* word) : Words(std::string(word)) {}
    static Words counted(Sentence s, long long n) {
        Words w(s);
        w.count = n;
        return w;
    }

    bool isWord() const { return isLiteral; }
    bool isCounted() const { return sentence.englishOne != nullptr; }
    bool empty() const { return isLiteral ? literal.empty() : *sentence.english == '\0'; }

    // The English sentence with its places filled; a place without an argument stays
    // as written, and so does a % before anything but 1 to 9 (and n, when counted).
    std::string english() const
    {
        if (isLiteral) return literal;
        const char* p = isCounted() && count == 1 ? sentence.englishOne : sentence.english;
        std::string out;
        for (; *p != '\0'; ++p) {
            if (p[0] == '%' && p[1] == 'n' && isCounted()) {
                out += std::to_string(count);
                ++p;
            } else if (p[0] == '%' && p[1] >= '1' && p[1] <= '9'
                       && static_cast<std::size_t>(p[1] - '1') < args.size()) {
                out += args[static_cast<std::size_t>(p[1] - '1')].english();
                ++p;
            } else {
                out += *p;
            }
        }
        return out;
    }

private:
    bool isLiteral = false;
};

}  // namespace gw
