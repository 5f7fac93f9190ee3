// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping Think's trial snapshot open between its many rewrites, while it stays the same file.
#include "snapshot/rewrittenfile.h"

#include "snapshot/files.h"

#include <cerrno>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gw {

#ifdef _WIN32

std::string RewrittenFile::write(std::string_view bytes) { return overwriteFile(path_, bytes); }
void RewrittenFile::close() {}

#else

std::string RewrittenFile::write(std::string_view bytes) {
    bool created = false;
    const auto fail = [&](int err) {
        close();
        // A full disk lets a file be created but not filled: leave no empty file behind.
        if (created) ::unlink(path_.c_str());
        return "cannot write \"" + path_ + "\": " + std::generic_category().message(err);
    };
    struct stat now {};
    if (fd_ >= 0 && (::stat(path_.c_str(), &now) != 0 || now.st_dev != dev_ || now.st_ino != ino_ ||
                     now.st_mode != mode_ || now.st_uid != uid_ || now.st_gid != gid_))
        close();
    if (fd_ < 0) {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0 && errno == ENOENT) {
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            created = fd_ >= 0;
        }
        if (fd_ < 0) return fail(errno ? errno : EACCES);
        if (::fstat(fd_, &now) != 0) return fail(errno);
        dev_ = now.st_dev;
        ino_ = now.st_ino;
        mode_ = now.st_mode;
        uid_ = now.st_uid;
        gid_ = now.st_gid;
    }
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n > 0)
            done += std::size_t(n);
        else if (n == 0 || errno != EINTR)
            return fail(n == 0 ? EIO : errno);
    }
    // Trim what is left of a longer old content.
    if (now.st_size > off_t(bytes.size()) && ::ftruncate(fd_, off_t(bytes.size())) != 0) return fail(errno);
    return {};
}

void RewrittenFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

#endif

}  // namespace gw
