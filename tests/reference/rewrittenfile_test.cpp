// SPDX-License-Identifier: GPL-3.0-or-later
// The trial snapshot's kept-open file must end exactly as opening the name afresh for
// every write does, whatever happens to the file between two writes.
#include "snapshot/files.h"
#include "snapshot/rewrittenfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives nullopt, so a missing file never compares equal to an empty
// one, which gives "".
std::optional<std::string> contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Opening this way cuts the file to nothing first. The temporary stream closes at the end of the
// statement, so a rename that follows finds the bytes written.
void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

struct Disturbance {
    const char* name;
    // Acts on "trial.qzl" in the current folder, between the first and the second write.
    std::function<void()> act;
};

void PrintTo(const Disturbance& d, std::ostream* out) { *out << d.name; }

class RewrittenFileTest : public ::testing::TestWithParam<Disturbance> {
protected:
    void SetUp() override {
        // The current folder belongs to the whole process, so it is remembered here and put back
        // in TearDown.
        home_ = fs::current_path();
        root_ = fs::temp_directory_path() / ("gridwinkle-rewritten-" + std::to_string(std::random_device{}()));
        for (const char* side : {"kept", "fresh"}) fs::create_directories(root_ / side / "elsewhere");
    }
    void TearDown() override {
        // Step out of the tree first: some systems refuse to remove a folder that is still
        // current.
        fs::current_path(home_);
        std::error_code ec;
        // The read-only case leaves a file that some systems will not delete. The error code
        // absorbs the cases where no such file is left.
        fs::permissions(root_ / "kept" / "trial.qzl", fs::perms::owner_all, ec);
        fs::permissions(root_ / "fresh" / "trial.qzl", fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }

    fs::path home_, root_;
};

TEST_P(RewrittenFileTest, EndsAsAFreshOpenForEveryWriteDoes) {
    // The lengths go 2511, 17, 2600: a second write that did not cut the file would leave 2494 old
    // bytes behind, and the third has to grow it again.
    const std::string first(2511, '1'), second = "a shorter board\r\n", third(2600, '3');
    // The same three writes, once through one kept handle, once opening the name each time.
    gw::RewrittenFile kept("trial.qzl");
    std::string keptErrors, freshErrors;
    for (const char* side : {"kept", "fresh"}) {
        fs::current_path(root_ / side);
        const auto write = [&](const std::string& bytes) {
            // Only success or failure is noted, as in "ok failed failed ", so the two ways may
            // word their errors differently.
            const std::string error = (side[0] == 'k' ? kept.write(bytes) : gw::overwriteFile("trial.qzl", bytes)).english();
            (side[0] == 'k' ? keptErrors : freshErrors) += error.empty() ? "ok " : "failed ";
        };
        write(first);
        GetParam().act();
        write(second);
        write(third);
    }
    EXPECT_EQ(keptErrors, freshErrors);
    // These are the places a write can land: the name itself, the folder switched to, and the file
    // renamed away. A file absent on both sides counts as equal.
    for (const char* file : {"trial.qzl", "elsewhere/trial.qzl", "old.qzl"})
        EXPECT_EQ(contents(root_ / "kept" / file), contents(root_ / "fresh" / file)) << file;
}

INSTANTIATE_TEST_SUITE_P(
    Between, RewrittenFileTest,
    ::testing::Values(
        Disturbance{"nothing", [] {}},
        Disturbance{"longer content written by another program", [] { put("trial.qzl", std::string(5000, 'x')); }},
        Disturbance{"replaced by another file", [] {
                        put("new.qzl", "other");
                        fs::rename("trial.qzl", "old.qzl");
                        fs::rename("new.qzl", "trial.qzl");
                    }},
        Disturbance{"removed", [] { fs::remove("trial.qzl"); }},
        Disturbance{"moved away", [] { fs::rename("trial.qzl", "old.qzl"); }},
        Disturbance{"turned into a folder", [] {
                        fs::remove("trial.qzl");
                        fs::create_directory("trial.qzl");
                    }},
        Disturbance{"made read-only", [] { fs::permissions("trial.qzl", fs::perms::owner_read); }},
        Disturbance{"current folder changed", [] { fs::current_path("elsewhere"); }}),
    [](const auto& param) {
        // GoogleTest accepts only letters, digits and underscores here, so "made read-only"
        // becomes "made_read_only".
        std::string name;
        for (const char c : std::string(param.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
