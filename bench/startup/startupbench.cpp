// SPDX-License-Identifier: GPL-3.0-or-later
// How long Gridwinkle's window takes to its first painted frame, and how much memory it
// needs by then, side by side with a bare Qt window with a one-item menu.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

// Runs two window programs as separate processes in turn and compares how soon each reports its
// first frame and how much memory it used at its peak. main() collects the results by side, index
// 0 for the bare window and 1 for Gridwinkle. startOnce() takes the start time itself, reads the
// "painted" line from the child's standard output through a pipe and gets the peak memory from
// wait4(). The two times can be subtracted because processes on Linux share the steady clock.
extern char** environ;

namespace {

const char* const kUsage = R"(Usage: gridwinkle-startup-bench [--runs N] [--platform NAME]

Starts a bare Qt window with a one-item menu and Gridwinkle's window, each as a process
of its own, in turn, N times each (default 10), and times each from its start to its
first painted frame; the peak memory is the process's own at its end. NAME is the Qt
platform the windows are shown on (default "offscreen"; "xcb" under Xvfb or a desktop).
The last line reads "STARTUP ratio_median=<x> rss_delta_mb=<y>": Gridwinkle's median time
over the bare window's, and the difference of their median peak memory.
)";

struct Start {
    double seconds = -1;  // to the first painted frame; -1 when none was reported
    double peakMb = 0;
};

// A pipe or process that cannot be made, or a child that prints no "painted" line, leaves seconds
// at -1, on which main() ends the timed runs.
Start startOnce(const std::string& program, const std::string& platform) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Qt's notes on the platform in use would only clutter the report.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {program, "-platform", platform};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before the read loop: while it is open, read() would
    // wait for more instead of reporting the end of the output.
    close(out[1]);
    Start start;
    if (failed) {
        close(out[0]);
        std::cerr << "gridwinkle-startup-bench: cannot start " << program << ": " << std::strerror(failed) << "\n";
        return start;
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    // wait4() gives the usage of this child alone; getrusage() for children would give the largest
    // peak of those waited for so far.
    wait4(pid, &status, 0, &usage);
    start.peakMb = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    if (const auto at = text.find("painted "); at != std::string::npos) {
        // The 8 skips "painted " itself. A start at 5,000,000,000 ns and a frame at 5,120,000,000
        // ns give 0.12 seconds.
        const long long painted = std::atoll(text.c_str() + at + 8);
        const long long from =
            std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
        start.seconds = double(painted - from) / 1e9;
    }
    return start;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    std::string platform = "offscreen";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            // atoi() gives 0 for text that is no number, which becomes 1 here; one run at least
            // keeps the vectors non-empty for min_element() and max_element() below.
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--platform" && i + 1 < argc) {
            platform = argv[++i];
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    const std::string sides[2][2] = {{"bare Qt window", GW_BARE_WINDOW}, {"Gridwinkle", GW_GRIDWINKLE_WINDOW}};
    std::vector<double> seconds[2], peak[2];
    // Start both once untimed, so that neither pays alone for a cold disk cache.
    for (const auto& side : sides) startOnce(side[1], platform);
    for (int run = 0; run < runs; ++run) {
        // Alternate which one goes first, so that neither always follows the other.
        for (int n = 0; n < 2; ++n) {
            // Run 0 takes the sides in the order 0, 1; run 1 in the order 1, 0.
            const int s = (run + n) % 2;
            const Start start = startOnce(sides[s][1], platform);
            if (start.seconds < 0) {
                std::cerr << "gridwinkle-startup-bench: " << sides[s][0] << " painted nothing\n";
                return 1;
            }
            seconds[s].push_back(start.seconds);
            peak[s].push_back(start.peakMb);
        }
    }
    std::printf("platform %s, %d runs each\n", platform.c_str(), runs);
    for (int s = 0; s < 2; ++s) {
        std::printf("  %-15s first frame: median %.1f ms, min %.1f ms, max %.1f ms; peak memory median %.1f MB\n",
                    sides[s][0].c_str(), median(seconds[s]) * 1e3,
                    *std::min_element(seconds[s].begin(), seconds[s].end()) * 1e3,
                    *std::max_element(seconds[s].begin(), seconds[s].end()) * 1e3, median(peak[s]));
    }
    // Medians of 150 ms for Gridwinkle and 120 ms for the bare window give a ratio of 1.25; above
    // 1 means that Gridwinkle is slower.
    std::printf("STARTUP ratio_median=%.2f rss_delta_mb=%.1f\n", median(seconds[1]) / median(seconds[0]),
                median(peak[1]) - median(peak[0]));
    return 0;
}
