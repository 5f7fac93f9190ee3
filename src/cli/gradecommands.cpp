// SPDX-License-Identifier: GPL-3.0-or-later
// What rate and generate share: reading their options and refusing bad ones.
#include "cli/gradecommands.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <thread>

namespace gw::gradecli {

// Option parsing that reports bad input by throwing a Refusal, which refuse turns into one line on
// the error stream and exit status 2. Text quoted from an argument is shortened by shown when the
// message is built, and control characters are replaced when it is printed.
bool optionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name, std::string& value) {
    const std::string& arg = args[i];
    if (arg == name) {
        if (i + 1 == args.size()) throw Refusal{name + " needs a value"};
        value = args[++i];
        return true;
    }
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}

std::uint64_t numberArg(const std::string& option, const std::string& text, std::uint64_t low, std::uint64_t high) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, and ec covers text without digits and values
    // beyond 64 bits.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw Refusal{option + " needs a number from " + std::to_string(low) + " to " + std::to_string(high) + ", not '" +
                      shown(text) + "'"};
    return value;
}

int defaultJobs() { return int(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kMostJobs))); }

std::string shown(const std::string& arg) {
    constexpr std::size_t kShown = 80;
    if (arg.size() <= kShown) return arg;
    // Backs up while the first byte cut off is a UTF-8 continuation byte, so no character is
    // split. If a three-byte character starts at byte 79, the cut moves from 80 to 79 and drops it
    // whole.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(arg[cut]) & 0xC0) == 0x80) --cut;
    return arg.substr(0, cut) + "...";
}

int refuse(CommandIo& io, const Refusal& refusal) {
    // Output already written goes out before the complaint.
    io.out.flush();
    std::string line;
    // A line break inside an argument would split the message, so it becomes '?'. The cast keeps
    // UTF-8 bytes from counting as negative, and thus as control characters, where char is signed.
    for (const char c : refusal.what) line += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    io.err << "gridwinkle-cli: " << line << '\n';
    return 2;
}

}  // namespace gw::gradecli
