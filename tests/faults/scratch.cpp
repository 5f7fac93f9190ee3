// SPDX-License-Identifier: GPL-3.0-or-later
// Scratch folders under the system's temporary folder.
#include "scratch.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace gw::faults {

Scratch::Scratch() {
    std::string templ = (std::filesystem::temp_directory_path() / "gw-faults.XXXXXX").string();
    // mkdtemp overwrites the six X's in templ itself, so the buffer must be writable and then
    // holds the real name. The folder gets mode 0700, so a test that runs a program as another
    // user must widen it first.
    if (!mkdtemp(templ.data())) throw std::runtime_error("cannot create a scratch folder");
    path_ = templ;
}

Scratch::~Scratch() {
    // With the error_code overload a failed removal is ignored instead of thrown out of a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string listFolder(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // directory_iterator promises no order; without the sort, two listings of an unchanged folder
    // could differ.
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : " ") + name;
    return out;
}

}  // namespace gw::faults
