// SPDX-License-Identifier: GPL-3.0-or-later
// Reading what the user names a piece at a time (a file, standard input, a text in
// memory), so that memory follows what is read; opening never waits on something that
// is not a file, such as a pipe that nobody writes to or a terminal.
#pragma once

#include "board/words.h"

#include <cstddef>
#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>

namespace gw {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to `size` bytes into `buffer`. Returns 0 at the end, and on a read error,
    // which error() then describes.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
    const Words& error() const { return error_; }

protected:
    Words error_;
};

class TextSource final : public ByteSource {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    std::size_t read(char* buffer, std::size_t size) override;

private:
    std::string_view text_;
};

// A stream such as std::cin or a test's string stream; `name` is what a read error names.
class StreamSource final : public ByteSource {
public:
    StreamSource(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {}
    std::size_t read(char* buffer, std::size_t size) override;

private:
    std::istream& in_;
    std::string name_;
};

// Bytes already read from a source, then the rest of that source: a file that was looked
// at once and is read on as something else (a pipe cannot be read twice).
class ReplaySource final : public ByteSource {
public:
    ReplaySource(std::string_view seen, ByteSource& rest) : seen_(seen), rest_(rest) {}
    std::size_t read(char* buffer, std::size_t size) override;

private:
    std::string_view seen_;
    ByteSource& rest_;
};

class FileSource final : public ByteSource {
public:
    FileSource() = default;
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // Opens the file at `path` (UTF-8). A folder or a socket is refused; a pipe opens
    // whether or not anyone writes to it (without a writer it reads as empty), and a
    // device is read for what it holds at the moment. Returns nothing (empty words), or
    // "cannot open "PATH": why".
    Words open(const std::string& path);
    // The process's standard input, read as it comes.
    void openStandardInput();
    std::size_t read(char* buffer, std::size_t size) override;

private:
    std::string name_;
#ifdef _WIN32
    std::FILE* file_ = nullptr;
    bool owned_ = false;
#else
    int fd_ = -1;
    bool owned_ = false;
    bool device_ = false;  // read without waiting: what is there now, then the end
#endif
};

// Reads at most `limit` bytes from the start of `source` into `bytes`, which grows with
// what is read; `whole` tells whether that was all there is. Returns empty words, or
// the source's read error.
Words readPrefix(ByteSource& source, std::size_t limit, std::string& bytes, bool& whole);

// Reads at most `limit` bytes from the start of the file into `bytes`, which grows with
// what is read; `whole` tells whether that was the whole file. Returns empty words, or
// what went wrong. Never waits on a pipe without a writer or on a device.
Words readFilePrefix(const std::string& path, std::size_t limit, std::string& bytes, bool& whole);

}  // namespace gw
