// SPDX-License-Identifier: GPL-3.0-or-later
// gridwinkle-cli as a separate process, for the faults that need one: a second copy of
// the program in the same folder, a run as an ordinary user, the memory a run takes.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace gw::faults {

struct CliResult {
    int status = -1;     // exit status, or 128 + signal
    std::string out, err;
    long maxRssKb = 0;   // the process's peak resident memory
};

// How the process is started besides its arguments and folder.
struct CliSetup {
    int uid = -1;              // >= 0: drop to that user and group first
    int stdinFd = -1;          // >= 0: standard input reads from this descriptor
    bool discardOutput = false;  // standard output goes nowhere (for endless output)
    std::filesystem::path program{};  // the binary to run; empty: the one the build made
};

// A copy of the build's gridwinkle-cli in `folder`, executable by everyone. An ordinary
// user may not be able to reach the build's own binary (a clone in a folder that only its
// owner may enter), but reaches one in a scratch folder that is open to all.
std::filesystem::path reachableCopy(const std::filesystem::path& folder);

class CliRun {
public:
    // Starts gridwinkle-cli with `args` in `folder`; with `uid` >= 0 it first drops to
    // that user and group (an exit status of 127 says the program could not be started).
    CliRun(const std::vector<std::string>& args, const std::filesystem::path& folder, int uid = -1)
        : CliRun(args, folder, CliSetup{uid}) {}
    CliRun(const std::vector<std::string>& args, const std::filesystem::path& folder, const CliSetup& setup);
    ~CliRun();
    CliRun(const CliRun&) = delete;
    CliRun& operator=(const CliRun&) = delete;

    pid_t pid() const { return pid_; }
    CliResult wait();

    // Runs to the end.
    static CliResult run(const std::vector<std::string>& args, const std::filesystem::path& folder, int uid = -1) {
        return CliRun(args, folder, uid).wait();
    }
    static CliResult run(const std::vector<std::string>& args, const std::filesystem::path& folder,
                         const CliSetup& setup) {
        return CliRun(args, folder, setup).wait();
    }

private:
    pid_t pid_ = -1;
    int out_ = -1, err_ = -1;
};

}  // namespace gw::faults
