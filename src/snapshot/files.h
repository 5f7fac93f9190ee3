// SPDX-License-Identifier: GPL-3.0-or-later
// Byte-exact file access for snapshots, the same on Windows and Linux: no text mode,
// UTF-8 names, and writes that never leave a half-written file in place of a good one.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace gw {

std::filesystem::path pathFromUtf8(std::string_view utf8);

// Reads at most `limit` bytes from the start of the file into `bytes`, which grows with
// what is read; `whole` tells whether that was the whole file. Returns an empty string,
// or what went wrong. Never waits on a pipe without a writer or on a device.
std::string readFilePrefix(const std::string& path, std::size_t limit, std::string& bytes, bool& whole);

// Writes a new file beside the target and renames it over the target, so that a full
// disk or a crash mid-write leaves the old file as it was.
std::string replaceFile(const std::string& path, std::string_view bytes);

// replaceFile in pieces, for output of any length: the new file grows beside the target
// and takes its place at commit(); until then, and for good when writing fails or the
// writer is dropped uncommitted, the target keeps its old bytes. A device or a pipe is
// written where it is. Each call returns an empty string or "cannot write "PATH": why".
class FileReplacement {
public:
    FileReplacement() = default;
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    std::string open(const std::string& path);
    std::string write(std::string_view bytes);
    std::string commit();

private:
    std::string fail(const std::string& why);
    std::string close();  // what went wrong on the way, if anything

    std::string path_;
    std::filesystem::path target_, temp_;
    std::FILE* file_ = nullptr;
    bool exists_ = false;
    bool inPlace_ = false;
    std::filesystem::perms perms_{};
};

// Overwrites the file in place (creating it if need be) and trims it to length: much
// cheaper than creating a file, for the scratch file that Think rewrites constantly.
std::string overwriteFile(const std::string& path, std::string_view bytes);

}  // namespace gw
