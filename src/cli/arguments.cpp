// SPDX-License-Identifier: GPL-3.0-or-later
// Options, counts and indexes on the command line, and where standard input comes from.
#include "cli/arguments.h"

#include "snapshot/bytesource.h"
#include "snapshot/messagetext.h"

#include <charconv>
#include <iostream>

namespace gw {

// Sorts a command's arguments into typed options and positional ones, and reports bad input by
// throwing BadInput, with quoted arguments cut short. takeOptions rewrites invocation.args without
// the options it took, so it has to run before expectArgs, which counts what is left. parseIndex
// and standardInput work on their parameters alone and need no such order.
std::string shownArg(std::string_view arg) { return cutShort(arg, 80); }

int parseIndex(std::string_view text, int limit, std::string_view action) {
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check makes the whole text count: "3x" parses as 3 but stops before the x and is
    // refused. A number too big for int sets ec, and "-1" parses but fails the range test. With
    // limit 9, "0" to "8" pass.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0 || value >= limit)
        throw BadInput("index out of range in '" + shownArg(action) + "': expected 0.." +
                       std::to_string(limit - 1));
    return value;
}

void expectArgs(const Invocation& invocation, std::size_t count) {
    if (invocation.args.size() != count)
        throw BadInput("usage: gridwinkle-cli " + std::string(invocation.command.usage));
}

// Needs at least the command's name in args. A repeated option overwrites its earlier value, and
// an option not in `allowed` falls through to the refusal at the end of the loop.
Options takeOptions(Invocation& invocation, Allowed allowed) {
    std::vector<std::string>& args = invocation.args;
    Options options;
    std::vector<std::string> rest{args.front()};
    // The value of option `name` at args[i]: the rest of "--name=VALUE", or the next argument.
    const auto valueOf = [&](std::size_t& i, std::string_view name, std::string_view needs) -> std::optional<std::string> {
        const std::string& arg = args[i];
        if (arg == name) {
            if (i + 1 == args.size()) throw BadInput(std::string(name) + " needs " + std::string(needs));
            // Moving the caller's i makes the loop skip the value, so the next argument is taken
            // even when it starts with "--".
            return args[++i];
        }
        // The '=' must follow the name directly, so "--jobsx=2" is no match. "--out=" gives an
        // empty string, which differs from nullopt, meaning another argument.
        if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
            return arg.substr(name.size() + 1);
        return std::nullopt;
    };
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (allowed.format) {
            if (const auto value = valueOf(i, "--format", "a format: line, grid, marks or sukaku")) {
                options.format = formatNamed(*value);
                if (!options.format)
                    throw BadInput("unknown format '" + shownArg(*value) + "': it is line, grid, marks or sukaku");
                continue;
            }
        }
        if (allowed.json && arg == "--json") {
            options.json = true;
            continue;
        }
        if (allowed.acceptUnsure && arg == "--accept-unsure") {
            options.acceptUnsure = true;
            continue;
        }
        if (allowed.explain && arg == "--explain") {
            options.explain = true;
            continue;
        }
        if (allowed.batch) {
            if (const auto value = valueOf(i, "--jobs", "a number of jobs")) {
                int jobs = 0;
                const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), jobs);
                if (value->empty() || ec != std::errc() || end != value->data() + value->size() || jobs < 1 ||
                    jobs > kMostJobs)
                    throw BadInput("--jobs needs a number from 1 to " + std::to_string(kMostJobs) + ", not '" +
                                   shownArg(*value) + "'");
                options.jobs = jobs;
                continue;
            }
            if (const auto value = valueOf(i, "--out", "a file name")) {
                if (value->empty()) throw BadInput("--out needs a file name");
                options.out = *value;
                continue;
            }
        }
        // A lone "-" or "--" passes as a positional argument; "-" is how commands name standard
        // input or the starting board.
        if (arg.size() > 2 && arg.starts_with("--"))
            throw BadInput("unknown option '" + shownArg(arg) + "' for " + args.front() + " (see gridwinkle-cli --help)");
        rest.push_back(arg);
    }
    // Replaced only after the whole loop, so a throw leaves args as they were.
    args = std::move(rest);
    return options;
}

std::unique_ptr<ByteSource> standardInput(std::istream& in) {
    // Compared by address: only std::cin itself selects the process's input.
    if (&in == &std::cin) {
        auto source = std::make_unique<FileSource>();
        source->openStandardInput();
        return source;
    }
    return std::make_unique<StreamSource>(in, "standard input");
}

}  // namespace gw
