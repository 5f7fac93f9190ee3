// SPDX-License-Identifier: GPL-3.0-or-later
// The user's files replaced whole or not at all, a file's first bytes, names in UTF-8.
#include "snapshot/files.h"

#include "snapshot/messagetext.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace gw {
namespace fs = std::filesystem;
namespace {

std::string reason(int err) { return std::generic_category().message(err); }

fs::path temporarySibling(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    auto name = target.filename();
    name += ".~" + std::to_string(salt ^ unsigned(stamp)) + "-" + std::to_string(counter++);
    return target.parent_path() / name;
}

}  // namespace

File openFile(const fs::path& path, const char* mode) {
#ifdef _WIN32
    wchar_t wmode[8] = {};
    for (int i = 0; mode[i] && i < 7; ++i) wmode[i] = wchar_t(mode[i]);
    SetLastError(ERROR_SUCCESS);  // read by openFailure
    return File(_wfopen(path.c_str(), wmode));
#else
    return File(std::fopen(path.c_str(), mode));
#endif
}

// Windows lets a program lock others out of a file it holds open, and the C library
// calls that plain "Permission denied": say what it is.
Words openFailure(int fallback) {
#ifdef _WIN32
    if (Words why = windowsOpenFailure(GetLastError()); !why.empty()) return why;
#endif
    return reason(errno ? errno : fallback);
}

fs::path pathFromUtf8(std::string_view utf8) {
    fs::path path(std::u8string(utf8.begin(), utf8.end()));
#ifdef _WIN32
    // 248 leaves room for the temporary name written beside a file, and is the limit
    // for a folder.
    constexpr std::size_t kLongest = 248;
    if (path.native().starts_with(LR"(\\?\)") || (path.is_absolute() && path.native().size() < kLongest)) return path;
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    if (ec || full.native().size() < kLongest) return path;
    full = full.lexically_normal();
    full.make_preferred();
    const std::wstring& name = full.native();
    if (name.starts_with(LR"(\\)"))
        return fs::path(LR"(\\?\UNC\)" + name.substr(2));  // \\server\share\...
    return fs::path(LR"(\\?\)" + name);
#else
    return path;
#endif
}

#ifdef _WIN32
Words windowsOpenFailure(unsigned long error) {
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return {GW_WORDS("Error", "it is open in another program"), {}};
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return {GW_WORDS("Error", "Windows does not allow this name (none of < > : \" / \\ | ? * in a file's name)"), {}};
    default:
        return {};
    }
}
#endif

Words replaceFile(const std::string& path, std::string_view bytes) {
    FileReplacement file;
    if (Words error = file.open(path); !error.empty()) return error;
    if (Words error = file.write(bytes); !error.empty()) return error;
    return file.commit();
}

FileReplacement::~FileReplacement() {
    close();
    std::error_code ec;
    if (!temp_.empty()) fs::remove(temp_, ec);
}

Words FileReplacement::fail(Words why) {
    close();
    std::error_code ec;
    if (!temp_.empty()) fs::remove(temp_, ec);
    temp_.clear();
    return {GW_WORDS("Error", "cannot write %1: %2"), {quotedPath(path_), why}};
}

std::string FileReplacement::close() {
    if (!file_) return {};
    std::string error;
    if (std::fflush(file_) != 0) error = reason(errno ? errno : EIO);
    if (std::fclose(file_) != 0 && error.empty()) error = reason(errno ? errno : EIO);
    file_ = nullptr;
    return error;
}

Words FileReplacement::open(const std::string& path) {
    path_ = path;
    target_ = pathFromUtf8(path);
    std::error_code ec;
    const auto status = fs::status(target_, ec);
    if (fs::is_directory(status)) return fail(itIsAFolder());
    exists_ = fs::exists(status);
    perms_ = status.permissions();
    if (exists_ && !fs::is_regular_file(status)) {
        // A device or a pipe (/dev/null, /dev/stdout) is written where it is: renaming a
        // file over it would replace the device itself, and for root that succeeds.
        inPlace_ = true;
        errno = 0;
        file_ = openFile(target_, "wb").release();
        return file_ ? Words() : fail(reason(errno ? errno : EACCES));
    }
    if (exists_) {
#ifdef _WIN32
        // Windows refuses to replace it, but an administrator could write it in place.
        if (const DWORD attributes = GetFileAttributesW(target_.c_str());
            attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            return fail(Words{GW_WORDS("Error", "it is read-only")});
#endif
        // The rename at commit would replace a file that the user may not write to;
        // refuse as writing to it in place would.
        errno = 0;
        if (!openFile(target_, "r+b")) return fail(openFailure(EACCES));
    }
    const fs::path temp = temporarySibling(target_);
    errno = 0;
    file_ = openFile(temp, "wb").release();
    if (!file_) return fail(openFailure(EACCES));
    temp_ = temp;
    return {};
}

Words FileReplacement::write(std::string_view bytes) {
    if (!file_) return fail(reason(EBADF));
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return fail(reason(errno ? errno : EIO));
    return {};
}

Words FileReplacement::commit() {
    if (!file_) return fail(reason(EBADF));
    Words error = close();
    if (inPlace_ || !error.empty()) return error.empty() ? Words() : fail(error);
    std::error_code ec;
    if (exists_) fs::permissions(temp_, perms_, ec);
#ifdef _WIN32
    if (!MoveFileExW(temp_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // A file that another program holds open cannot be replaced, even when that
        // program lets others write to it: the usual cause of "Access denied" here.
        const DWORD err = GetLastError();
        error = std::system_category().message(int(err));
        if (exists_ && (err == ERROR_ACCESS_DENIED || err == ERROR_SHARING_VIOLATION))
            error = Words{GW_WORDS("Error", "it is open in another program, or may not be replaced (%1)"), {error}};
    }
#else
    fs::rename(temp_, target_, ec);
    if (ec) error = ec.message();
#endif
    if (!error.empty()) return fail(error);
    temp_.clear();
    return {};
}

}  // namespace gw
