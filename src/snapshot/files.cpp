// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapshot/files.h"

#include "snapshot/bytesource.h"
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

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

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

std::string reason(int err) { return std::generic_category().message(err); }

// Why a file could not be opened. Windows lets a program lock others out of a file it
// holds open, and the C library calls that plain "Permission denied": say what it is.
std::string openFailure(int fallback) {
#ifdef _WIN32
    if (const DWORD err = GetLastError(); err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION)
        return "it is open in another program";
#endif
    return reason(errno ? errno : fallback);
}

std::string writeAll(std::FILE* f, std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0)
        return reason(errno ? errno : EIO);
    return {};
}

fs::path temporarySibling(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    auto name = target.filename();
    name += ".~" + std::to_string(salt ^ unsigned(stamp)) + "-" + std::to_string(counter++);
    return target.parent_path() / name;
}

}  // namespace

fs::path pathFromUtf8(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string readFilePrefix(const std::string& path, std::size_t limit, std::string& bytes, bool& whole) {
    FileSource file;
    if (std::string error = file.open(path); !error.empty()) return error;
    return readPrefix(file, limit, bytes, whole);
}

std::string replaceFile(const std::string& path, std::string_view bytes) {
    FileReplacement file;
    if (std::string error = file.open(path); !error.empty()) return error;
    if (std::string error = file.write(bytes); !error.empty()) return error;
    return file.commit();
}

FileReplacement::~FileReplacement() {
    close();
    std::error_code ec;
    if (!temp_.empty()) fs::remove(temp_, ec);
}

std::string FileReplacement::fail(const std::string& why) {
    close();
    std::error_code ec;
    if (!temp_.empty()) fs::remove(temp_, ec);
    temp_.clear();
    return "cannot write " + quotedPath(path_) + ": " + why;
}

std::string FileReplacement::close() {
    if (!file_) return {};
    std::string error;
    if (std::fflush(file_) != 0) error = reason(errno ? errno : EIO);
    if (std::fclose(file_) != 0 && error.empty()) error = reason(errno ? errno : EIO);
    file_ = nullptr;
    return error;
}

std::string FileReplacement::open(const std::string& path) {
    path_ = path;
    target_ = pathFromUtf8(path);
    std::error_code ec;
    const auto status = fs::status(target_, ec);
    if (fs::is_directory(status)) return fail("it is a folder");
    exists_ = fs::exists(status);
    perms_ = status.permissions();
    if (exists_ && !fs::is_regular_file(status)) {
        // A device or a pipe (/dev/null, /dev/stdout) is written where it is: renaming a
        // file over it would replace the device itself, and for root that succeeds.
        inPlace_ = true;
        errno = 0;
        file_ = openFile(target_, "wb").release();
        return file_ ? std::string() : fail(reason(errno ? errno : EACCES));
    }
    if (exists_) {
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

std::string FileReplacement::write(std::string_view bytes) {
    if (!file_) return fail(reason(EBADF));
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return fail(reason(errno ? errno : EIO));
    return {};
}

std::string FileReplacement::commit() {
    if (!file_) return fail(reason(EBADF));
    std::string error = close();
    if (inPlace_ || !error.empty()) return error.empty() ? error : fail(error);
    std::error_code ec;
    if (exists_) fs::permissions(temp_, perms_, ec);
#ifdef _WIN32
    if (!MoveFileExW(temp_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // A file that another program holds open cannot be replaced, even when that
        // program lets others write to it: the usual cause of "Access denied" here.
        const DWORD err = GetLastError();
        error = std::system_category().message(int(err));
        if (exists_ && (err == ERROR_ACCESS_DENIED || err == ERROR_SHARING_VIOLATION))
            error = "it is open in another program, or may not be replaced (" + error + ")";
    }
#else
    fs::rename(temp_, target_, ec);
    if (ec) error = ec.message();
#endif
    if (!error.empty()) return fail(error);
    temp_.clear();
    return {};
}

std::string overwriteFile(const std::string& path, std::string_view bytes) {
    const fs::path target = pathFromUtf8(path);
    errno = 0;
    File f = openFile(target, "r+b");
    // A new file is written beside its name and renamed into place, so that a process
    // killed between creating and filling it leaves no empty file behind.
    if (!f && errno == ENOENT) return replaceFile(path, bytes);
    const bool created = !f;
    if (created) f = openFile(target, "wb");
    if (!f) return "cannot write " + quotedPath(path) + ": " + openFailure(EACCES);
    long oldSize = -1;
    if (std::fseek(f.get(), 0, SEEK_END) == 0) oldSize = std::ftell(f.get());
    std::rewind(f.get());
    std::string error = writeAll(f.get(), bytes);
    if (std::fclose(f.release()) != 0 && error.empty()) error = reason(errno ? errno : EIO);
    if (error.empty() && oldSize > long(bytes.size())) {
        std::error_code ec;
        fs::resize_file(target, bytes.size(), ec);
        if (ec) error = ec.message();
    }
    if (error.empty()) return error;
    // A full disk lets a file be created but not filled: leave no empty file behind.
    std::error_code ec;
    if (created) fs::remove(target, ec);
    return "cannot write " + quotedPath(path) + ": " + error;
}

}  // namespace gw
