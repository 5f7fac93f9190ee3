// SPDX-License-Identifier: GPL-3.0-or-later
// The rate and generate commands: grading puzzles, and making new ones of a grade.
#pragma once

#include "snapshot/bytesource.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace gw {

struct CommandIo {
    std::ostream& out;
    std::ostream& err;
    // Opens a collection to read ("-" for standard input); null with `error` set when it
    // cannot be opened.
    std::function<std::unique_ptr<ByteSource>(const std::string& file, std::string& error)> open;
};

// Each takes the arguments after the command's name and returns the exit status: 0, or
// 2 after one line on `io.err`.
int rateCommand(const std::vector<std::string>& args, CommandIo& io);
int generateCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace gw

namespace gw::gradecli {

// Bad arguments: one line on standard error and exit status 2.
struct Refusal {
    std::string what;
};

// The value of option `name` at args[i]: the rest of "--name=VALUE", or the next argument
// (then i moves past it); false when args[i] is not that option.
bool optionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name, std::string& value);

// A whole decimal number from `low` to `high`, else a refusal naming the option.
std::uint64_t numberArg(const std::string& option, const std::string& text, std::uint64_t low, std::uint64_t high);

// --jobs by default: one per processor core.
int defaultJobs();
inline constexpr int kMostJobs = 256;

// An argument as shown in a message: at most 80 bytes of it.
std::string shown(const std::string& arg);

// Prints the refusal as the command line's one line and returns 2.
int refuse(CommandIo& io, const Refusal& refusal);

}  // namespace gw::gradecli
