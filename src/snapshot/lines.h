// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of text as every file the program reads may end them: CR LF, a lone CR or a lone
// LF, the last line with or without an end. The one place that splits text into lines.
#pragma once

#include <cstddef>
#include <string_view>

namespace gw {

class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    // Whether any text is left; an empty text has no lines.
    bool more() const { return pos_ < text_.size(); }

    // The next line, without its end; `ended` says whether a line end followed it.
    std::string_view next(bool& ended) {
        std::size_t end = text_.find_first_of("\r\n", pos_);
        ended = end != std::string_view::npos;
        if (!ended) end = text_.size();
        const std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (ended && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        return line;
    }
    std::string_view next() {
        bool ended = false;
        return next(ended);
    }

    // Whether the last line read ended in a CR that is the text's last byte: in a text
    // read piece by piece, an LF that opens the next piece belongs to that CR.
    bool endsInCr() const { return pos_ == text_.size() && pos_ > 0 && text_[pos_ - 1] == '\r'; }

    // The text after the lines read so far.
    std::string_view rest() const { return pos_ < text_.size() ? text_.substr(pos_) : std::string_view{}; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace gw
