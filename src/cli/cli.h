// gridwinkle-cli: the window's core driven from the command line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace gw {

// Runs one command line (without the program name). Returns the exit status: 0, or 2
// for bad input, after one line on `err`.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gw
