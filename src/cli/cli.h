// SPDX-License-Identifier: GPL-3.0-or-later
// gridwinkle-cli: the window's core driven from the command line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace gw {

// Runs one command line (without the program name). Returns the exit status: 0, or 2
// for bad input, after one line on `err`.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same, with `in` as standard input (for "-" in import and batch); the form above
// reads the process's own.
int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace gw
