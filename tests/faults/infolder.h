// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a stretch of a test with another current folder: the program writes
// "autosave.qzl" and "postulation.qzl" to whatever folder is current.
#pragma once

#include <filesystem>

namespace gw::faults {

class InFolder {
public:
    explicit InFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace gw::faults
