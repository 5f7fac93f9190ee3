// SPDX-License-Identifier: GPL-3.0-or-later
// The table of gridwinkle-cli's commands, and what a command's function is given.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

struct Command;

// One command line on its way through a command: the arguments after the program name
// (the command's name first) and the standard streams.
struct Invocation {
    const Command& command;
    std::vector<std::string> args;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    std::string_view name;
    std::string_view usage;  // the arguments, as "usage: gridwinkle-cli USAGE" shows them
    std::string_view help;   // its part of --help, from its first line to its last
    // Runs the command; returns the exit status, or throws BadInput.
    int (*run)(Invocation&);
};

// The commands in the order --help lists them.
std::span<const Command> commands();

// Each command's function and help text, in the command's own file.
int runThink(Invocation&);
extern const std::string_view kThinkHelp;
int runPlay(Invocation&);
extern const std::string_view kPlayHelp;
int runImport(Invocation&);
extern const std::string_view kImportHelp;
int runExport(Invocation&);
extern const std::string_view kExportHelp;
int runBatch(Invocation&);
extern const std::string_view kBatchHelp;
int runCount(Invocation&);
extern const std::string_view kCountHelp;
int runCheck(Invocation&);
extern const std::string_view kCheckHelp;
int runHint(Invocation&);
extern const std::string_view kHintHelp;
int runRate(Invocation&);
extern const std::string_view kRateHelp;
int runSteps(Invocation&);
extern const std::string_view kStepsHelp;
int runRead(Invocation&);
extern const std::string_view kReadHelp;
int runGenerate(Invocation&);
extern const std::string_view kGenerateHelp;

}  // namespace gw
