// SPDX-License-Identifier: GPL-3.0-or-later
// The options that rate and generate read beyond the common ones: whole numbers in a
// range, each option also as "--name=VALUE".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

// The value of option `name` at args[i]: the rest of "--name=VALUE", or the next argument
// (then i moves past it); false when args[i] is not that option. Throws BadInput when
// the value is missing.
bool optionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name, std::string& value);

// A whole decimal number from `low` to `high`, else BadInput naming the option.
std::uint64_t numberArg(const std::string& option, const std::string& text, std::uint64_t low, std::uint64_t high);

// --jobs when not given: one per processor core.
int defaultJobs();

}  // namespace gw
