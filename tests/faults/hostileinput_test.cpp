// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile inputs on every channel that reads: the files that Open, import and batch are
// given, standard input, and the arguments themselves. Each run ends within seconds in a
// few megabytes, with one line on stderr and nothing written; an endless collection on
// standard input runs on in constant memory. Times and memory are bounds, loosely set.
#include "clirun.h"
#include "hardpuzzles.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace gw::faults {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr long kPeakKiB = 320 * 1024;  // the sanitizers' shadow memory comes on top
#else
constexpr long kPeakKiB = 32 * 1024;
#endif
constexpr double kSeconds = 10;
const std::string kTop = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// The things offered where a file is expected, made in the scratch folder.
enum class Thing { Sparse2GB, DevZero, DevUrandom, FifoWithoutWriter, Socket, Folder };

std::string thingName(Thing t) {
    switch (t) {
    case Thing::Sparse2GB: return "Sparse2GB";
    case Thing::DevZero: return "DevZero";
    case Thing::DevUrandom: return "DevUrandom";
    case Thing::FifoWithoutWriter: return "FifoWithoutWriter";
    case Thing::Socket: return "Socket";
    case Thing::Folder: return "Folder";
    }
    return "";
}

// Makes the thing; the socket's descriptor stays open while the test runs.
std::string make(Thing t, const Scratch& scratch, int& socketFd) {
    const fs::path path = scratch / "in";
    switch (t) {
    case Thing::Sparse2GB: {
        const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        const bool made = fd >= 0 && ftruncate(fd, 2LL << 30) == 0;
        if (fd >= 0) close(fd);
        return made ? path.string() : "";
    }
    case Thing::DevZero: return "/dev/zero";
    case Thing::DevUrandom: return "/dev/urandom";
    case Thing::FifoWithoutWriter: return mkfifo(path.c_str(), 0644) == 0 ? path.string() : "";
    case Thing::Socket: {
        socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        const bool bound = bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        return bound && listen(socketFd, 1) == 0 ? path.string() : "";
    }
    case Thing::Folder: return fs::create_directory(path) ? path.string() : "";
    }
    return "";
}

struct Outcome {
    CliResult run;
    double seconds = 0;
    bool endless = false;  // still running when it was stopped
};

// Runs the tool; an `endless` run is stopped after two seconds.
Outcome runTimed(const std::vector<std::string>& args, const Scratch& scratch, CliSetup setup, bool endless) {
    const auto begin = std::chrono::steady_clock::now();
    setup.discardOutput = endless;
    CliRun cli(args, scratch.path(), setup);
    Outcome outcome;
    if (endless) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        kill(cli.pid(), SIGKILL);
    }
    outcome.run = cli.wait();
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    outcome.endless = outcome.run.status == 128 + SIGKILL;
    return outcome;
}

// What every refused run must show: exit status 2, one line on stderr that says what is
// wrong, nothing on stdout but a batch's lines, and nothing written.
void expectRefused(const Outcome& o, const std::string& says, const std::string& before, const Scratch& scratch) {
    EXPECT_EQ(o.run.status, 2) << o.run.err;
    EXPECT_NE(o.run.err.find(says), std::string::npos) << o.run.err;
    EXPECT_TRUE(o.run.err.ends_with('\n') && o.run.err.find('\n') == o.run.err.size() - 1) << o.run.err;
    EXPECT_EQ(scratch.listing(), before) << "something was written";
}

void expectBounded(const Outcome& o, const std::string& label) {
    EXPECT_LT(o.seconds, kSeconds) << label;
    EXPECT_LT(o.run.maxRssKb, kPeakKiB) << label << " peaked at " << o.run.maxRssKb << " KiB";
    ::testing::Test::RecordProperty(label, std::to_string(o.run.maxRssKb) + " KiB, " + std::to_string(o.seconds) + " s");
}

class HostileFile : public ::testing::TestWithParam<Thing> {};

// Where a file is expected: Open through think, export and play's open:, import and
// batch, each offered every thing.
TEST_P(HostileFile, EveryChannelRefusesOrReadsBoundedly) {
    const Thing thing = GetParam();
    Scratch scratch;
    int socketFd = -1;
    const std::string path = make(thing, scratch, socketFd);
    ASSERT_FALSE(path.empty()) << "cannot make " << thingName(thing);
    const std::string before = scratch.listing();

    struct Channel {
        const char* name;
        std::vector<std::string> args;  // "@" stands for the thing's path
        bool snapshotFirst;            // Open: the thing is read as a snapshot first
    } const channels[] = {
        {"think", {"think", "@", "out.qzl"}, true},
        {"export", {"export", "@"}, true},
        {"play-open", {"play", "-", "out.qzl", "open:@"}, true},
        {"import", {"import", "@", "out.qzl"}, false},
        {"batch", {"batch", "@"}, false},
    };
    for (const Channel& channel : channels) {
        SCOPED_TRACE(channel.name);
        std::vector<std::string> args = channel.args;
        for (std::string& arg : args)
            if (const auto at = arg.find('@'); at != std::string::npos) arg.replace(at, 1, path);
        const bool batch = args.front() == "batch";
        // A batch of random bytes may find puzzle after malformed puzzle for a long while.
        const bool mayRunOn = batch && thing == Thing::DevUrandom;
        const Outcome o = runTimed(args, scratch, {}, mayRunOn);
        expectBounded(o, thingName(thing) + "_" + channel.name);
        if (o.endless) continue;

        std::string says;
        switch (thing) {
        case Thing::Folder: says = "it is a folder"; break;
        case Thing::Socket: says = "it is a socket"; break;
        case Thing::FifoWithoutWriter:
            says = channel.snapshotFirst ? "is not a board: it ends after line 0" : "there is no puzzle here";
            break;
        case Thing::Sparse2GB:
        case Thing::DevZero:
            says = channel.snapshotFirst ? "is not a board" : "a puzzle runs past 64 KiB";
            break;
        case Thing::DevUrandom: says = channel.snapshotFirst ? "is not a board" : batch ? "the rest is not read" : "malformed puzzle in"; break;
        }
        if (batch && thing == Thing::FifoWithoutWriter) {
            // Nobody writes: an empty collection.
            EXPECT_EQ(o.run.status, 0) << o.run.err;
            EXPECT_EQ(o.run.err, "");
            EXPECT_TRUE(o.run.out.ends_with(": 0 puzzles, 0 solved fully, 0 stuck, 0 invalid; no Think run\n"))
                << o.run.out;
            continue;
        }
        expectRefused(o, says, before, scratch);
    }
    if (socketFd >= 0) close(socketFd);
}

INSTANTIATE_TEST_SUITE_P(Faults, HostileFile,
                         ::testing::Values(Thing::Sparse2GB, Thing::DevZero, Thing::DevUrandom,
                                           Thing::FifoWithoutWriter, Thing::Socket, Thing::Folder),
                         [](const auto& test) { return thingName(test.param); });

// A writer that sends `pattern` into a pipe until the reader goes away.
class EndlessPipe {
public:
    explicit EndlessPipe(std::string pattern) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        writer_ = fork();
        if (writer_ == 0) {
            close(fds[0]);
            signal(SIGPIPE, SIG_DFL);
            for (;;)
                if (write(fds[1], pattern.data(), pattern.size()) < 0) _exit(0);
        }
        close(fds[1]);
        read_ = fds[0];
    }
    ~EndlessPipe() {
        if (read_ >= 0) close(read_);
        kill(writer_, SIGKILL);
        waitpid(writer_, nullptr, 0);
    }
    int fd() const { return read_; }

private:
    pid_t writer_ = -1;
    int read_ = -1;
};

// Standard input that never ends: refused after one puzzle's worth of bytes, or, for a
// collection, run on in constant memory; import of an endless collection takes its first
// puzzle.
TEST(HostileInput, EndlessStandardInput) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string pattern;  // "" for /dev/zero
        int status;           // -1: still running after two seconds
        const char* says;
    } const cases[] = {
        {"import_zero", {"import", "-", "out.qzl"}, "", 2, "a puzzle runs past 64 KiB"},
        {"batch_zero", {"batch", "-"}, "", 2, "a puzzle runs past 64 KiB"},
        {"import_digits", {"import", "-", "out.qzl"}, "1", 2, "a puzzle runs past 64 KiB"},
        {"batch_digits", {"batch", "-"}, "1", 2, "a puzzle runs past 64 KiB"},
        {"import_blank_lines", {"import", "-", "out.qzl"}, "\n\r\n \t\n", -1, ""},
        {"import_puzzles", {"import", "-", "out.qzl"}, kTop + "\n", 0, ""},
        {"batch_puzzles", {"batch", "-"}, kTop + "\n", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch scratch;
        const std::string before = scratch.listing();
        Outcome o;
        if (c.pattern.empty()) {
            const int zero = open("/dev/zero", O_RDONLY | O_CLOEXEC);
            o = runTimed(c.args, scratch, {.stdinFd = zero}, false);
            close(zero);
        } else {
            EndlessPipe pipe(c.pattern);
            o = runTimed(c.args, scratch, {.stdinFd = pipe.fd()}, c.status < 0);
        }
        expectBounded(o, std::string("stdin_") + c.name);
        if (c.status < 0) {
            EXPECT_TRUE(o.endless) << "status " << o.run.status << ": " << o.run.err;
        } else if (c.status == 0) {
            EXPECT_EQ(o.run.status, 0) << o.run.err;
            EXPECT_TRUE(fs::exists(scratch / "out.qzl"));
        } else {
            expectRefused(o, c.says, before, scratch);
        }
    }
}

// Arguments as long as the system allows (128 KiB each): a puzzle text, an action, an
// option and a file name, each refused in one line that quotes no more than a path.
TEST(HostileInput, HugeArguments) {
    const std::string huge(100'000, '.');
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* says;
    } const cases[] = {
        {"puzzle", {"import", huge, "out.qzl"}, "a puzzle runs past 64 KiB"},
        {"action", {"play", "-", "out.qzl", "click:" + huge}, "index out of range in 'click:....."},
        {"file_name", {"think", huge, "out.qzl"}, "cannot open"},
        {"option", {"export", "--" + huge, "in.qzl"}, "unknown option '--...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch scratch;
        const std::string before = scratch.listing();
        const Outcome o = runTimed(c.args, scratch, {}, false);
        expectBounded(o, std::string("argument_") + c.name);
        expectRefused(o, c.says, before, scratch);
        EXPECT_LT(o.run.err.size(), 4200u) << "the message quotes the whole argument";
    }
}

// The window's Open, offered the things that are not files: refused at once, the board
// and Undo as they were.
TEST(HostileInput, WindowOpenOfWhatIsNotAFile) {
    for (const Thing thing : {Thing::FifoWithoutWriter, Thing::Socket, Thing::Folder, Thing::DevZero}) {
        SCOPED_TRACE(thingName(thing));
        Scratch scratch;
        int socketFd = -1;
        const std::string path = make(thing, scratch, socketFd);
        ASSERT_FALSE(path.empty());
        ScriptedPlatform platform;
        Game game(platform);
        enterPuzzle(game, kHardPuzzles[0]);
        game.toggleMark(markOf(cellAt(0, 1), 2));
        const BoardState board = game.board.state();

        const auto begin = std::chrono::steady_clock::now();
        platform.choose(path);
        game.openCommand();
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), kSeconds);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].text.find(path), std::string::npos) << platform.messages[0].text;
        EXPECT_EQ(game.board.state(), board);
        EXPECT_TRUE(game.undoEnabled);
        if (socketFd >= 0) close(socketFd);
    }
}

}  // namespace
}  // namespace gw::faults
