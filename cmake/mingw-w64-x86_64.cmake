# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for Windows x86-64 with Debian's MinGW-w64 (posix threads flavour, which
# std::thread and std::mutex need), linking the C and C++ runtimes statically so that
# gridwinkle-cli.exe runs on a bare Windows or under Wine without any DLL beside it. The
# window needs Qt for Windows: -DGW_QT_PREFIX=$(scripts/qt-windows.sh); the picture reader
# OpenCV, libpng and libjpeg for Windows: -DGW_OPENCV_PREFIX=$(scripts/opencv-windows.sh).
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

# Qt for Windows: its libraries and CMake files from GW_QT_PREFIX, its build tools (moc,
# rcc, uic) from the build machine's Qt of the same version.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GW_QT_PREFIX)
if(GW_QT_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${GW_QT_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH ${GW_QT_PREFIX})
  if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
  endif()
endif()

# OpenCV (core, imgproc, ml), zlib, libpng and libjpeg for Windows, static, from
# GW_OPENCV_PREFIX; without it the program is built without reading pictures.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GW_OPENCV_PREFIX)
if(GW_OPENCV_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${GW_OPENCV_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH ${GW_OPENCV_PREFIX})
endif()

# libgcc, libstdc++ and winpthread linked in: no DLLs to ship.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Lets CTest (and test discovery) run the Windows programs on this machine.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(GW_WINE NAMES wine wine64)
  if(GW_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${GW_WINE})
  endif()
endif()
