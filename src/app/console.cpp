// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output and error for the window program on Windows.
#include "app/console.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace gw {

#ifdef _WIN32
namespace {

// Whether the stream already leads somewhere: a pipe or a file that the starting program
// handed over (a script redirecting it, a test reading it), or a console.
bool connected(std::FILE* stream) {
    const int fd = _fileno(stream);
    return fd >= 0 && _get_osfhandle(fd) >= 0;
}

}  // namespace

void useParentConsole() {
    const bool out = connected(stdout), err = connected(stderr);
    if ((!out || !err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!out) std::freopen("CONOUT$", "w", stdout);
        if (!err) std::freopen("CONOUT$", "w", stderr);
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
#else
void useParentConsole() {}
#endif

}  // namespace gw
