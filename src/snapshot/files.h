// Byte-exact file access for snapshots, the same on Windows and Linux: no text mode,
// UTF-8 names, and writes that never leave a half-written file in place of a good one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace gw {

std::filesystem::path pathFromUtf8(std::string_view utf8);

// The path in quotes, for a message: cut short beyond the longest path a system opens,
// so that a name made of a whole argument does not make a message of it.
std::string quotedPath(std::string_view path);

// Reads at most `limit` bytes from the start of the file into `bytes`, which grows with
// what is read; `whole` tells whether that was the whole file. Returns an empty string,
// or what went wrong. Never waits on a pipe without a writer or on a device.
std::string readFilePrefix(const std::string& path, std::size_t limit, std::string& bytes, bool& whole);

// Writes a new file beside the target and renames it over the target, so that a full
// disk or a crash mid-write leaves the old file as it was.
std::string replaceFile(const std::string& path, std::string_view bytes);

// Overwrites the file in place (creating it if need be) and trims it to length: much
// cheaper than creating a file, for the scratch file that Think rewrites constantly.
std::string overwriteFile(const std::string& path, std::string_view bytes);

}  // namespace gw
