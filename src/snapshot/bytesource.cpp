// SPDX-License-Identifier: GPL-3.0-or-later
// The byte sources, and the one place that opens a user's file for reading.
#include "snapshot/bytesource.h"

#include "snapshot/files.h"
#include "snapshot/messagetext.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <istream>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gw {
namespace {

// Hands out bytes in pieces from a text in memory, a stream, a replayed beginning or a file, all
// through the same read call. A read of 0 means the end or a failure, so the reader looks at
// error() afterwards. FileSource is written twice, over C stdio for Windows and over POSIX
// descriptors; it yields nothing until opened, and open returns its own failures while read keeps
// later ones in error_. readPrefix pulls from a source up to a limit, and readFilePrefix does so
// with a FileSource of its own.
std::string reason(int err) { return std::generic_category().message(err); }

Words cannotOpen(const std::string& name, Words why) {
    return {GW_WORDS("Error", "cannot open %1: %2"), {name, why}};
}

Words cannotRead(const std::string& name, Words why) {
    return {GW_WORDS("Error", "cannot read %1: %2"), {name, why}};
}

}  // namespace

std::size_t TextSource::read(char* buffer, std::size_t size) {
    const std::size_t n = std::min(size, text_.size());
    std::memcpy(buffer, text_.data(), n);
    text_.remove_prefix(n);
    return n;
}

std::size_t StreamSource::read(char* buffer, std::size_t size) {
    // A short last read sets eofbit and failbit, yet its bytes still count through gcount; the
    // next call then stops here. Only badbit is reported as an error.
    if (!in_.good()) return 0;
    in_.read(buffer, std::streamsize(size));
    const auto n = std::size_t(in_.gcount());
    if (in_.bad()) error_ = {GW_WORDS("Error", "cannot read %1"), {name_}};
    return n;
}

std::size_t ReplaySource::read(char* buffer, std::size_t size) {
    // One call never mixes the two parts: it may return fewer bytes than asked when `seen_` runs
    // out, and the next call goes on to `rest_`.
    if (seen_.empty()) {
        const std::size_t n = rest_.read(buffer, size);
        if (n == 0) error_ = rest_.error();
        return n;
    }
    const std::size_t n = std::min(size, seen_.size());
    std::memcpy(buffer, seen_.data(), n);
    seen_.remove_prefix(n);
    return n;
}

#ifdef _WIN32

FileSource::~FileSource() {
    if (file_ && owned_) std::fclose(file_);
}

Words FileSource::open(const std::string& path) {
    name_ = quotedPath(path);
    const std::filesystem::path p = pathFromUtf8(path);
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) return cannotOpen(name_, itIsAFolder());
    SetLastError(ERROR_SUCCESS);
    errno = 0;
    file_ = _wfopen(p.c_str(), L"rb");
    if (!file_) {
        if (Words why = windowsOpenFailure(GetLastError()); !why.empty()) return cannotOpen(name_, why);
        return cannotOpen(name_, reason(errno ? errno : ENOENT));
    }
    // Set before the device check, so that the destructor also closes a file refused there.
    owned_ = true;
    // A console (CON) would wait for someone to type.
    if (GetFileType(HANDLE(_get_osfhandle(_fileno(file_)))) == FILE_TYPE_CHAR)
        return cannotOpen(name_, Words{GW_WORDS("Error", "it is a device, not a file")});
    return {};
}

void FileSource::openStandardInput() {
    name_ = "standard input";
    // Text mode would turn CR LF into LF and take Ctrl-Z for the end.
    _setmode(_fileno(stdin), _O_BINARY);
    file_ = stdin;
    owned_ = false;
}

std::size_t FileSource::read(char* buffer, std::size_t size) {
    if (!file_ || !error_.empty()) return 0;
    errno = 0;
    const std::size_t n = std::fread(buffer, 1, size, file_);
    if (n == 0 && std::ferror(file_)) error_ = cannotRead(name_, reason(errno ? errno : EIO));
    return n;
}

#else

FileSource::~FileSource() {
    if (fd_ >= 0 && owned_) ::close(fd_);
}

Words FileSource::open(const std::string& path) {
    name_ = quotedPath(path);
    struct stat st {};
    // A failed stat is not reported here: the open below fails in turn and gives the reason.
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return cannotOpen(name_, itIsAFolder());
        if (S_ISSOCK(st.st_mode))
            return cannotOpen(name_, Words{GW_WORDS("Error", "it is a socket, not a file")});
    }
    // Without O_NONBLOCK, opening a pipe waits for a writer and opening some devices
    // waits for them to be ready.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return cannotOpen(name_, reason(errno));
    fd_ = fd;
    owned_ = true;
    // Asks again about the descriptor itself, since the path may have come to name something else
    // since the stat.
    if (::fstat(fd, &st) != 0) return cannotOpen(name_, reason(errno));
    if (S_ISDIR(st.st_mode)) return cannotOpen(name_, itIsAFolder());
    device_ = !S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode);
    // A file, or a pipe that has a writer, is read to its end as it comes.
    if (!device_) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {};
}

void FileSource::openStandardInput() {
    name_ = "standard input";
    fd_ = 0;
    owned_ = false;
}

std::size_t FileSource::read(char* buffer, std::size_t size) {
    if (fd_ < 0 || !error_.empty()) return 0;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return std::size_t(n);
        if (errno == EINTR) continue;
        // The descriptor of a device stays non-blocking, so having nothing ready counts as the
        // end, not as an error.
        if (device_ && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
        error_ = cannotRead(name_, reason(errno));
        return 0;
    }
}

#endif

Words readPrefix(ByteSource& source, std::size_t limit, std::string& bytes, bool& whole) {
    bytes.clear();
    // One byte past the limit tells a text of exactly `limit` bytes from a longer one.
    const std::size_t want = limit + 1;
    std::size_t got = 0;
    for (;;) {
        // Growing a full buffer first keeps the read size above 0, as a read of 0 bytes would look
        // like the end. With a limit of 10000 the buffer goes 4096, 8192, 10001.
        if (got == bytes.size()) {
            if (got == want) break;
            bytes.resize(std::min(want, std::max<std::size_t>(4096, 2 * got)));
        }
        const std::size_t n = source.read(bytes.data() + got, bytes.size() - got);
        if (n == 0) break;
        got += n;
    }
    if (!source.error().empty()) return source.error();
    // With a limit of 10, a source of 10 bytes gives got = 10 and is whole; a longer one stops at
    // 11, is not whole, and is cut back to 10.
    whole = got <= limit;
    bytes.resize(std::min(got, limit));
    return {};
}

Words readFilePrefix(const std::string& path, std::size_t limit, std::string& bytes, bool& whole) {
    FileSource file;
    if (Words error = file.open(path); !error.empty()) return error;
    return readPrefix(file, limit, bytes, whole);
}

}  // namespace gw
