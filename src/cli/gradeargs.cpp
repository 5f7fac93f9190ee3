// SPDX-License-Identifier: GPL-3.0-or-later
// Reading rate's and generate's options.
#include "cli/gradeargs.h"

#include "cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace gw {

// Helpers for commands that parse their own options: one matches an option in either spelling, one
// checks a number's range, one picks the default number of jobs. Bad input leaves as a BadInput
// exception, so callers need no error path.
bool optionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name, std::string& value) {
    const std::string& arg = args[i];
    if (arg == name) {
        if (i + 1 == args.size()) throw BadInput(name + " needs a value");
        value = args[++i];
        return true;
    }
    // The '=' must follow the name directly: "--count=5" gives "5", while "--counter=5" is no
    // match. "--count=" gives an empty value, which numberArg refuses.
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}

std::uint64_t numberArg(const std::string& option, const std::string& text, std::uint64_t low, std::uint64_t high) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the whole text, so "12x" is refused, as is a number too large for 64
    // bits.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw BadInput(option + " needs a number from " + std::to_string(low) + " to " + std::to_string(high) + ", not '" +
                       shownArg(text) + "'");
    return value;
}

// hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
int defaultJobs() { return int(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kMostJobs))); }

}  // namespace gw
