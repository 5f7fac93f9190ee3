// SPDX-License-Identifier: GPL-3.0-or-later
// Overwriting a file in place, once or kept open between many rewrites while it stays the
// same file; a file not there yet is made as replaceFile makes one.
#include "snapshot/rewrittenfile.h"

#include "snapshot/files.h"
#include "snapshot/messagetext.h"

#include <cerrno>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gw {
namespace {

Words cannotWrite(const std::string& path, Words why) {
    return {GW_WORDS("Error", "cannot write %1: %2"), {quotedPath(path), why}};
}

}  // namespace

Words overwriteFile(const std::string& path, std::string_view bytes) {
    RewrittenFile file(path);
    return file.write(bytes);
}

#ifdef _WIN32

// Windows keeps no handle: each write opens the name afresh.
Words RewrittenFile::write(std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path target = pathFromUtf8(path_);
    errno = 0;
    File f = openFile(target, "r+b");
    if (!f && errno == ENOENT) return replaceFile(path_, bytes);
    if (!f) return cannotWrite(path_, openFailure(EACCES));
    long oldSize = -1;
    if (std::fseek(f.get(), 0, SEEK_END) == 0) oldSize = std::ftell(f.get());
    std::rewind(f.get());
    std::string error;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size() || std::fflush(f.get()) != 0)
        error = std::generic_category().message(errno ? errno : EIO);
    if (std::fclose(f.release()) != 0 && error.empty()) error = std::generic_category().message(errno ? errno : EIO);
    if (error.empty() && oldSize > long(bytes.size())) {
        std::error_code ec;
        fs::resize_file(target, bytes.size(), ec);
        if (ec) error = ec.message();
    }
    return error.empty() ? Words() : cannotWrite(path_, error);
}

void RewrittenFile::close() {}

#else

Words RewrittenFile::write(std::string_view bytes) {
    const auto fail = [&](int err) {
        close();
        return cannotWrite(path_, std::generic_category().message(err));
    };
    struct stat now {};
    if (fd_ >= 0 && (::stat(path_.c_str(), &now) != 0 || now.st_dev != dev_ || now.st_ino != ino_ ||
                     now.st_mode != mode_ || now.st_uid != uid_ || now.st_gid != gid_))
        close();
    if (fd_ < 0) {
        errno = 0;
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        // A new file is written beside its name and renamed into place, so that a process
        // killed between creating and filling it leaves no empty file behind; the next
        // write opens it.
        if (fd_ < 0 && errno == ENOENT) return replaceFile(path_, bytes);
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
