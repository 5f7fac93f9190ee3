// SPDX-License-Identifier: GPL-3.0-or-later
// An output stream into a file that takes its target's place only when finished.
#pragma once

#include "snapshot/files.h"

#include <streambuf>
#include <string>

namespace gw {

class ReplacementStream : public std::streambuf {
public:
    explicit ReplacementStream(FileReplacement& file) : file_(file) { setp(buffer_, buffer_ + sizeof buffer_); }
    // The first error met on the way, if any.
    const std::string& error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    FileReplacement& file_;
    std::string error_;
    char buffer_[16 * 1024];
};

}  // namespace gw
