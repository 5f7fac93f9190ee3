// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the command line: any argument vector and standard input end with exit status
// 0 (read also 3, or 1 with one line on stderr for each picture it could not read, and
// never a file written), or with 2 and one line on stderr and no file written but the undo and trial
// snapshots and what a save: action saved before the failure; never with a crash. It
// runs in a scratch folder of its own, made in the current folder, and arguments cannot
// leave it: every '/' and '\' in them becomes '_'.
#include "boardcheck.h"

#include "cli/cli.h"
#include "snapshot/snapshot.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using gw::fuzz::require;

// Files that the arguments can name: a snapshot, a puzzle line, a grid, a collection.
const std::map<std::string, std::string>& fixtures() {
    static const std::map<std::string, std::string> files = [] {
        const std::string top = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
        std::string grid = "# a grid\n";
        for (int r = 0; r < 9; ++r) grid += top.substr(std::size_t(9 * r), 9) + "\n";
        return std::map<std::string, std::string>{
            {"s.qzl", gw::encodeSnapshot(gw::Board())},
            {"p.txt", top + "\n"},
            {"g.sdk", grid},
            {"c.txt", top + "\n" + std::string(81, '.') + "\n" + top.substr(2) + "\n\n" + grid},
        };
    }();
    return files;
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file in the folder with its bytes (a folder as "<folder>").
std::map<std::string, std::string> folderState() {
    std::map<std::string, std::string> state;
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        state[name] = entry.is_directory() ? "<folder>" : contents(entry.path());
    }
    return state;
}

// The scratch folder, set back to the fixtures alone before each run.
void resetFolder() {
    static const bool inside = [] {
        std::string folder = (fs::current_path() / "clifuzz.XXXXXX").string();
        if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) std::abort();
        return true;
    }();
    (void)inside;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path(), ec);
    for (const auto& [name, bytes] : fixtures()) std::ofstream(name, std::ios::binary) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // Arguments separated by NUL; after the first empty one, standard input.
    std::vector<std::string> args;
    std::string stdinText;
    while (!input.empty()) {
        const std::size_t end = input.find('\0');
        std::string arg(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (arg.empty() && !args.empty()) {
            stdinText = std::string(input);
            break;
        }
        for (char& c : arg)
            if (c == '/' || c == '\\') c = '_';
        args.push_back(std::move(arg));
    }

    resetFolder();
    const auto before = folderState();
    std::istringstream in(stdinText);
    std::ostringstream out, err;
    const int status = gw::runCli(args, in, out, err);

    const std::string said = err.str();
    const bool batch = !args.empty() && args.front() == "batch";
    const bool read = !args.empty() && args.front() == "read";
    require(status == 0 || status == 2 || (read && (status == 1 || status == 3)), "an exit status other than 0 or 2");
    if (read) require(folderState() == before, "read wrote a file");
    if (status == 1) {
        require(said.starts_with("gridwinkle-cli: ") && said.ends_with('\n'), "no message on exit status 1");
        for (std::size_t at = 0; at < said.size(); at = said.find('\n', at) + 1)
            require(said.compare(at, 16, "gridwinkle-cli: ") == 0, "a line of the message is no message");
    }
    if (status == 2) {
        require(said.starts_with("gridwinkle-cli: ") && said.ends_with('\n'), "no message on exit status 2");
        // A batch says one line for each collection it could not read to its end.
        if (!batch) require(said.find('\n') == said.size() - 1, "more than one line on exit status 2");
        for (std::size_t at = 0; at < said.size(); at = said.find('\n', at) + 1)
            require(said.compare(at, 16, "gridwinkle-cli: ") == 0, "a line of the message is no message");

        // Files the run may have written on its way to the failure.
        std::vector<std::string> mayChange = {"autosave.qzl", "postulation.qzl"};
        for (const std::string& arg : args)
            if (arg.starts_with("save:")) mayChange.push_back(arg.substr(5));
        const auto without = [&](std::map<std::string, std::string> state) {
            for (const std::string& name : mayChange) state.erase(name);
            return state;
        };
        require(without(folderState()) == without(before), "a file was written although the run failed");
    }
    return 0;
}
