// SPDX-License-Identifier: GPL-3.0-or-later
// Buffered writes into a FileReplacement, for output written with <<.
#include "cli/replacementstream.h"

namespace gw {

ReplacementStream::int_type ReplacementStream::overflow(int_type c) {
    if (sync() != 0) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int ReplacementStream::sync() {
    if (error_.empty() && pptr() > pbase()) error_ = file_.write(std::string_view(pbase(), std::size_t(pptr() - pbase()))).english();
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_.empty() ? 0 : -1;
}

}  // namespace gw
