// SPDX-License-Identifier: GPL-3.0-or-later
// File systems that a test mounts to make a fault real: a tiny tmpfs that fills up, a
// folder or a single file that cannot be written. Each is unmounted when its object
// goes, also when the test fails; and the test process first moves into a mount
// namespace of its own, so a crash can leave nothing mounted on the machine either.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace gw::faults {

class Mount {
public:
    // A tmpfs of `bytes` bytes on the folder `at`.
    static Mount tmpfs(const std::filesystem::path& at, std::size_t bytes);
    // `path` (a folder or a file) mounted on itself, then made read-only.
    static Mount readOnlyBind(const std::filesystem::path& path);

    Mount(Mount&& other) noexcept;
    Mount& operator=(Mount&&) = delete;
    ~Mount();

    // Empty when mounted, else why not (no privilege, no kernel support).
    const std::string& failure() const { return failure_; }
    bool ok() const { return failure_.empty(); }
    // Makes the mounted file system read-only; returns false if it could not.
    bool makeReadOnly();

private:
    Mount() = default;
    std::filesystem::path at_;
    std::string failure_;
    bool mounted_ = false;
};

}  // namespace gw::faults
