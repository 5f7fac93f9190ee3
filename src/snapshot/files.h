// SPDX-License-Identifier: GPL-3.0-or-later
// Byte-exact file access for snapshots, the same on Windows and Linux: no text mode,
// UTF-8 names, and writes that never leave a half-written file in place of a good one.
#pragma once

#include "board/words.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace gw {

// On Windows a path that would reach MAX_PATH comes back absolute in its \\?\ form,
// which Windows opens at any length.
std::filesystem::path pathFromUtf8(std::string_view utf8);

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens the file in a C library mode, binary always meant. On failure errno, and on
// Windows the system's last error, say why, and openFailure() puts that in words.
File openFile(const std::filesystem::path& path, const char* mode);
Words openFailure(int fallback);

#ifdef _WIN32
// What Windows' error code means for a file that could not be opened, said plainly where
// the C library's words would mislead (a lock, a forbidden name); else empty.
Words windowsOpenFailure(unsigned long error);
#endif

// Why a name cannot be read or written as a file, said alike by both.
inline Words itIsAFolder() { return {GW_WORDS("Error", "it is a folder"), {}}; }

// Writes a new file beside the target and renames it over the target, so that a full
// disk or a crash mid-write leaves the old file as it was.
Words replaceFile(const std::string& path, std::string_view bytes);

// replaceFile in pieces, for output of any length: the new file grows beside the target
// and takes its place at commit(); until then, and for good when writing fails or the
// writer is dropped uncommitted, the target keeps its old bytes. A device or a pipe is
// written where it is. Each call returns empty words or "cannot write "PATH": why".
class FileReplacement {
public:
    FileReplacement() = default;
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    Words open(const std::string& path);
    Words write(std::string_view bytes);
    Words commit();

private:
    Words fail(Words why);
    std::string close();  // what went wrong on the way, if anything

    std::string path_;
    std::filesystem::path target_, temp_;
    std::FILE* file_ = nullptr;
    bool exists_ = false;
    bool inPlace_ = false;
    std::filesystem::perms perms_{};
};

// Overwrites the file in place and trims it to length: much cheaper than creating a
// file, for the scratch files that the program rewrites constantly. A file that is not
// there yet is created as replaceFile creates one. RewrittenFile does the same,
// keeping the file open between writes.
Words overwriteFile(const std::string& path, std::string_view bytes);

}  // namespace gw
