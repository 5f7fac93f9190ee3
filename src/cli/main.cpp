// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of gridwinkle-cli; arguments reach the core as UTF-8 on every system.
#include "cli/cli.h"

#include <iostream>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

int wmain(int argc, wchar_t** argv) {
    // Output is the same bytes as on Linux: no "\n" to CR LF translation on the way out.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const int n = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(n > 0 ? std::size_t(n - 1) : 0, '\0');
        if (n > 1) WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, arg.data(), n, nullptr, nullptr);
        args.push_back(std::move(arg));
    }
    return gw::runCli(args, std::cout, std::cerr);
}
#else
int main(int argc, char** argv) {
    return gw::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
#endif
