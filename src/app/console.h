// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's printed output on Windows, where a GUI program has no console.
#pragma once

namespace gw {

// On Windows: takes over the console of the program that started this one, if it has one
// and standard output and error lead nowhere else, so that --help, --version and the
// complaints about a wrong command line are printed where the user typed the command;
// and writes "\n" as it is, as on Linux. Elsewhere: nothing.
void useParentConsole();

}  // namespace gw
