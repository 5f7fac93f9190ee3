// SPDX-License-Identifier: GPL-3.0-or-later
// A scratch folder for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>

namespace gw::faults {

// The whole content of a file, byte for byte (empty when it cannot be read).
std::string contents(const std::filesystem::path& path);

// The names of the entries in `folder`, sorted and separated by spaces.
std::string listFolder(const std::filesystem::path& folder);

class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // The names of the entries in the folder, sorted: shows stray temporary files.
    std::string listing() const { return listFolder(path_); }

private:
    std::filesystem::path path_;
};

}  // namespace gw::faults
