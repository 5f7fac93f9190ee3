// SPDX-License-Identifier: GPL-3.0-or-later
// A file that one program rewrites in place over and over, such as Think's trial snapshot.
#pragma once

#include "board/words.h"

#include <string>
#include <string_view>
#include <utility>

namespace gw {

// Overwrites the file in place at each call, as overwriteFile(path, bytes) does, but where
// the system allows it keeps the file open between calls: each write first looks the name up again and
// reuses the handle only while the name still leads to the very same file, with the
// same owner and permissions, so that a file replaced, removed or locked down meanwhile
// (or a change of current folder) is handled as a fresh open would handle it.
class RewrittenFile {
public:
    explicit RewrittenFile(std::string path) : path_(std::move(path)) {}
    ~RewrittenFile() { close(); }
    RewrittenFile(const RewrittenFile&) = delete;
    RewrittenFile& operator=(const RewrittenFile&) = delete;

    // Returns empty words, or what went wrong, as overwriteFile does.
    Words write(std::string_view bytes);
    // Lets go of the handle; the next write opens the file again.
    void close();

private:
    std::string path_;
    int fd_ = -1;
    // What the open handle was checked against: device, inode, mode, owner, group.
    unsigned long long dev_ = 0, ino_ = 0;
    unsigned mode_ = 0, uid_ = 0, gid_ = 0;
};

}  // namespace gw
