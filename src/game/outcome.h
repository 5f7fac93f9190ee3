// SPDX-License-Identifier: GPL-3.0-or-later
// What a command or gesture of Game did, told to whoever shows it: whether the board
// changed, the words for the status line, the cells and marks to highlight, and Think's
// verdict and tally. The window shows this and decides nothing of its own.
#pragma once

#include "board/geometry.h"
#include "board/words.h"
#include "solver/solver.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// How a highlighted element is tinted: a digit asked for, a hint, a problem, or a hint's
// second colour (the other colour of a colouring, a fish's fins, a chain's off nodes).
enum class Tint : std::uint8_t { None, Digit, Hint, Problem, HintOther };

struct Tinted {
    Index index = 0;  // a cell (its big digit) or a mark
    Tint tint = Tint::None;
    friend bool operator==(const Tinted&, const Tinted&) = default;
};

// A link of a hint's chain or net between two marks, drawn from `from` to `to`: solid
// when strong (if `from` is false, `to` is true), dashed when weak.
struct MarkLink {
    Index from = 0;
    Index to = 0;
    bool strong = false;
    friend bool operator==(const MarkLink&, const MarkLink&) = default;
};

struct ThinkRun {
    std::string_view verdict;  // kValid or kInvalid
    Solver::Tally tally;
};

struct Outcome {
    bool changed = false;  // whether the board is any different
    // The status line's sentences, told one after the other; none leaves the line as it
    // was (a cancelled dialog, a question answered No, a failure already told in a box).
    std::vector<Words> words;
    std::vector<Tinted> cells;  // big digits to tint
    std::vector<Tinted> marks;  // marks to tint
    std::vector<UnitName> units;   // units a hint's pattern spans, outlined
    std::vector<MarkLink> links;   // a hint's chain or net
    std::optional<ThinkRun> think;

    // The status line in English: the sentences joined by "; ".
    std::string english() const {
        std::string text;
        for (const Words& w : words) text += (text.empty() ? "" : "; ") + w.english();
        return text;
    }
};

// An answer that says one sentence.
inline Outcome said(Words words, bool changed = false) {
    Outcome outcome;
    outcome.changed = changed;
    outcome.words.push_back(std::move(words));
    return outcome;
}

}  // namespace gw
