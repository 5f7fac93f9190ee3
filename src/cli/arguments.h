// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's arguments and options, read the same way for every command.
#pragma once

#include "cli/commands.h"
#include "formats/puzzletext.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gw {

class ByteSource;

// Bad input: reported as one line and exit status 2.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// More threads than this would only wait for each other.
inline constexpr int kMostJobs = 256;

// An argument quoted in a message, cut short when it is long.
std::string shownArg(std::string_view arg);

// The options a command takes ("--format F" or "--format=F", "--explain", and for batch
// "--jobs N" and "--out FILE", each also with "=").
struct Options {
    std::optional<Format> format;
    bool explain = false;
    std::optional<int> jobs;
    std::optional<std::string> out;
    bool json = false;          // read
    bool acceptUnsure = false;  // import of a picture
};

struct Allowed {
    bool format = false, explain = false, batch = false, json = false, acceptUnsure = false;
};

// Takes the allowed options out of the arguments after the command; anything else
// starting with "--" is refused.
Options takeOptions(Invocation& invocation, Allowed allowed);

// Refuses a command line without exactly `count` arguments, the command's name included,
// with the command's usage line.
void expectArgs(const Invocation& invocation, std::size_t count);

// A whole number from 0 to limit − 1 in a play action; `action` is named when it is not.
int parseIndex(std::string_view text, int limit, std::string_view action);

// Standard input as it comes: the process's own, read without waiting for a buffer to
// fill, or the stream a test gives.
std::unique_ptr<ByteSource> standardInput(std::istream& in);

}  // namespace gw
