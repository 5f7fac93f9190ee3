// SPDX-License-Identifier: GPL-3.0-or-later
// Mounting with the system calls themselves, inside a private mount namespace.
#include "mount.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace gw::faults {
namespace {

// Once per process: a mount namespace of the test's own, whose mounts never reach the
// rest of the machine and vanish with the process. Where that is not allowed, mounts
// are made in the machine's namespace and unmounted by the destructors.
void enterPrivateNamespace() {
    static const bool done = [] {
        if (unshare(CLONE_NEWNS) != 0) return false;
        return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    (void)done;
}

std::string why(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

Mount Mount::tmpfs(const std::filesystem::path& at, std::size_t bytes) {
    enterPrivateNamespace();
    Mount m;
    m.at_ = at;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (mount("gw-faults", at.c_str(), "tmpfs", 0, options.c_str()) != 0)
        m.failure_ = why("mounting a tmpfs");
    else
        m.mounted_ = true;
    return m;
}

Mount Mount::readOnlyBind(const std::filesystem::path& path) {
    enterPrivateNamespace();
    Mount m;
    m.at_ = path;
    if (mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        m.failure_ = why("bind-mounting");
        return m;
    }
    m.mounted_ = true;
    if (!m.makeReadOnly()) m.failure_ = why("remounting read-only");
    return m;
}

Mount::Mount(Mount&& other) noexcept
    : at_(std::move(other.at_)), failure_(std::move(other.failure_)), mounted_(other.mounted_) {
    other.mounted_ = false;
}

Mount::~Mount() {
    if (mounted_ && umount2(at_.c_str(), 0) != 0) umount2(at_.c_str(), MNT_DETACH);
}

bool Mount::makeReadOnly() {
    return mounted_ && mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

}  // namespace gw::faults
