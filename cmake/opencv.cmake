# SPDX-License-Identifier: GPL-3.0-or-later
# What the picture reader needs: OpenCV's core, imgproc and ml, libpng and libjpeg.
# OpenCV's imgcodecs serves only the digit trainer and the picture benchmark, and is
# optional (the Windows build's OpenCV has none). OpenCV comes from its own CMake files
# when there are any, else from the headers and libraries where Debian's narrower -dev
# packages put them. GW_HAVE_OPENCV says whether everything is there; without it, or
# with -DGW_PICTURES=OFF, the program is built without the reader. The Windows build
# finds all of it under GW_OPENCV_PREFIX (scripts/opencv-windows.sh).
option(GW_PICTURES "Build the picture reader when OpenCV is found" ON)
set(GW_HAVE_OPENCV OFF)
set(gw_opencv_modules core imgproc ml)
set(gw_missing "")
if(NOT GW_PICTURES)
  set(gw_missing "GW_PICTURES is OFF")
else()
  # OpenCV's own CMake files import a target for every module it was built with,
  # opencv_imgcodecs among them when it is there.
  find_package(OpenCV QUIET CONFIG COMPONENTS ${gw_opencv_modules})
  if(NOT OpenCV_FOUND)
    find_path(GW_OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4)
    if(NOT GW_OPENCV_INCLUDE_DIR)
      list(APPEND gw_missing "OpenCV headers")
    endif()
    foreach(module ${gw_opencv_modules})
      find_library(GW_OPENCV_${module}_LIBRARY opencv_${module})
      if(NOT GW_OPENCV_${module}_LIBRARY)
        list(APPEND gw_missing opencv_${module})
      endif()
    endforeach()
    if(NOT gw_missing)
      foreach(module ${gw_opencv_modules})
        add_library(opencv_${module} UNKNOWN IMPORTED)
        set_target_properties(opencv_${module} PROPERTIES
          IMPORTED_LOCATION "${GW_OPENCV_${module}_LIBRARY}"
          INTERFACE_INCLUDE_DIRECTORIES "${GW_OPENCV_INCLUDE_DIR}")
      endforeach()
      find_library(GW_OPENCV_imgcodecs_LIBRARY opencv_imgcodecs)
      if(GW_OPENCV_imgcodecs_LIBRARY)
        add_library(opencv_imgcodecs UNKNOWN IMPORTED)
        set_target_properties(opencv_imgcodecs PROPERTIES
          IMPORTED_LOCATION "${GW_OPENCV_imgcodecs_LIBRARY}"
          INTERFACE_INCLUDE_DIRECTORIES "${GW_OPENCV_INCLUDE_DIR}")
      endif()
    endif()
  endif()
  find_package(PNG QUIET)
  find_package(JPEG QUIET)
  if(NOT PNG_FOUND)
    list(APPEND gw_missing libpng)
  endif()
  if(NOT JPEG_FOUND)
    list(APPEND gw_missing libjpeg)
  endif()
  if(NOT gw_missing)
    set(GW_HAVE_OPENCV ON)
    # Seen from every folder: the window, the tests, the benchmarks and the tools link them too.
    foreach(target opencv_core opencv_imgproc opencv_ml opencv_imgcodecs PNG::PNG JPEG::JPEG ZLIB::ZLIB)
      if(TARGET ${target})
        get_target_property(global ${target} IMPORTED_GLOBAL)
        if(NOT global)
          set_target_properties(${target} PROPERTIES IMPORTED_GLOBAL TRUE)
        endif()
      endif()
    endforeach()
  endif()
endif()
if(GW_HAVE_OPENCV)
  if(TARGET opencv_imgcodecs)
    message(STATUS "OpenCV found: gridwinkle-cli reads puzzles off pictures")
  else()
    message(STATUS "OpenCV found: gridwinkle-cli reads puzzles off pictures (no imgcodecs: no digit trainer or picture benchmark)")
  endif()
else()
  list(JOIN gw_missing ", " gw_missing)
  message(STATUS "gridwinkle-cli is built without reading pictures (${gw_missing})")
endif()
