// SPDX-License-Identifier: GPL-3.0-or-later
// A fault that this machine cannot make fails its test, unless the run allows skips.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace gw::faults {

// Where the faults cannot be made at all (no privilege to mount, to make a device node
// or to run as another user), GW_FAULTS_MAY_SKIP=1 lets their tests skip.
inline bool maySkip() {
    const char* allow = std::getenv("GW_FAULTS_MAY_SKIP");
    return allow != nullptr && std::string_view(allow) == "1";
}

// The skip message for `why`; unless skips are allowed, first a failure at the caller's
// line, since a fault not made is a fault not tested.
inline std::string unavailable(const std::string& why, const char* file, int line) {
    if (maySkip()) return why + " (skipped, as GW_FAULTS_MAY_SKIP=1 allows)";
    ADD_FAILURE_AT(file, line) << why << ": this fault cannot be made here. Run the fault tests as root, or set "
                                         "GW_FAULTS_MAY_SKIP=1 to skip the faults that this machine cannot make.";
    return why;
}

}  // namespace gw::faults

// Ends a test whose fault cannot be made here: failed, or skipped where that is allowed.
#define GW_FAULT_UNAVAILABLE(why) GTEST_SKIP() << ::gw::faults::unavailable((why), __FILE__, __LINE__)
