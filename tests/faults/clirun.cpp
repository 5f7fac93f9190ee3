// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and reaping gridwinkle-cli; the path of the binary comes from the build.
#include "clirun.h"

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gw::faults {
namespace {

// Reads until end of file or an error, keeps what came before it, and closes fd, so the caller
// must not close it again.
std::string drain(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    close(fd);
    return text;
}

}  // namespace

std::filesystem::path reachableCopy(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path copy = folder / "gridwinkle-cli";
    fs::copy_file(GW_CLI_PATH, copy, fs::copy_options::overwrite_existing);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    return copy;
}

CliRun::CliRun(const std::vector<std::string>& args, const std::filesystem::path& folder, const CliSetup& setup) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
    std::vector<char*> argv;
    std::string program = setup.program.empty() ? std::string(GW_CLI_PATH) : setup.program.string();
    argv.push_back(program.data());
    // execv takes pointers to writable characters, so argv points into program and copies; neither
    // may change once its pointers are taken.
    std::vector<std::string> copies(args);
    for (auto& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        if (setup.stdinFd >= 0) dup2(setup.stdinFd, 0);
        if (setup.discardOutput) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
        } else {
            dup2(out[1], 1);
        }
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        // Entering the folder before the change of user needs only the starting user's rights.
        if (chdir(folder.c_str()) != 0) _exit(126);
        const int uid = setup.uid;
        // Groups go first and the user last: after setuid to an ordinary user the process could no
        // longer change its groups. One number serves as both user and group.
        if (uid >= 0 && (setgroups(0, nullptr) != 0 || setgid(gid_t(uid)) != 0 || setuid(uid_t(uid)) != 0)) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent gives up its write ends; while it held them, drain would never see end of file.
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
}

CliRun::~CliRun() {
    // A process not yet waited for is killed and reaped, so it stays neither running nor a zombie.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
    if (err_ >= 0) close(err_);
}

CliResult CliRun::wait() {
    CliResult result;
    // The outputs are a few lines, well within a pipe's buffer, so reading them after the
    // process ended cannot block it.
    int status = 0;
    rusage usage{};
    if (wait4(pid_, &status, 0, &usage) != pid_) throw std::runtime_error("wait4 failed");
    // The process is reaped, and its number may be reused, so the destructor must not signal it.
    pid_ = -1;
    result.out = drain(out_);
    result.err = drain(err_);
    // drain has closed both descriptors; -1 keeps the destructor from closing them again.
    out_ = err_ = -1;
    // A run ended by SIGKILL, signal 9, gives 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.maxRssKb = usage.ru_maxrss;
    return result;
}

}  // namespace gw::faults
