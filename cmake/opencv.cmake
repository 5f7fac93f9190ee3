# SPDX-License-Identifier: GPL-3.0-or-later
# OpenCV's core, imgproc, imgcodecs and ml, for reading puzzles off pictures (imgcodecs
# for the tests and the trainer only): the
# package's own CMake files when there are any, else the headers and libraries found
# where Debian's narrower -dev packages put them. GW_HAVE_OPENCV says whether all four are
# there; without them the program is built without the picture reader.
set(GW_HAVE_OPENCV OFF)
set(gw_opencv_modules core imgproc imgcodecs ml)
find_package(OpenCV QUIET CONFIG COMPONENTS ${gw_opencv_modules})
if(OpenCV_FOUND)
  set(GW_HAVE_OPENCV ON)
else()
  find_path(GW_OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4)
  set(gw_missing "")
  if(NOT GW_OPENCV_INCLUDE_DIR)
    set(gw_missing headers)
  endif()
  foreach(module ${gw_opencv_modules})
    find_library(GW_OPENCV_${module}_LIBRARY opencv_${module})
    if(NOT GW_OPENCV_${module}_LIBRARY)
      list(APPEND gw_missing opencv_${module})
    endif()
  endforeach()
  if(NOT gw_missing)
    set(GW_HAVE_OPENCV ON)
    foreach(module ${gw_opencv_modules})
      add_library(opencv_${module} UNKNOWN IMPORTED)
      set_target_properties(opencv_${module} PROPERTIES
        IMPORTED_LOCATION "${GW_OPENCV_${module}_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${GW_OPENCV_INCLUDE_DIR}")
    endforeach()
  endif()
endif()
# The reader decodes PNG and JPEG with libpng and libjpeg directly.
find_package(PNG QUIET)
find_package(JPEG QUIET)
if(GW_HAVE_OPENCV AND NOT (PNG_FOUND AND JPEG_FOUND))
  set(GW_HAVE_OPENCV OFF)
  set(gw_missing libpng libjpeg)
endif()
if(GW_HAVE_OPENCV)
  message(STATUS "OpenCV found: gridwinkle-cli reads puzzles off pictures")
else()
  message(STATUS "OpenCV not found (${gw_missing}): gridwinkle-cli is built without reading pictures")
endif()
