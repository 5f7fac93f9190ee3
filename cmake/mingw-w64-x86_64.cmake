# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for Windows x86-64 with Debian's MinGW-w64 (posix threads flavour, which
# std::thread and std::mutex need), linking everything statically so that the .exe
# files run on a bare Windows or under Wine without any DLL beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GW_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GW_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GW_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${GW_MINGW_PREFIX}-windres)

# Headers and libraries come from the MinGW sysroot only; build tools from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${GW_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread linked in: no DLLs to ship.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Lets CTest (and test discovery) run the Windows programs on this machine.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(GW_WINE NAMES wine wine64)
  if(GW_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${GW_WINE})
  endif()
endif()
