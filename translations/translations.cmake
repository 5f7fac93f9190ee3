# SPDX-License-Identifier: GPL-3.0-or-later
# The languages the window speaks besides English: each translations/gridwinkle_XX.ts is
# compiled by Qt's lrelease and carried in the program's resources under :/i18n.
# Qt's own translation of its dialogs and buttons (qtbase_XX.qm) is not: on Linux the
# program reads the system's, which the distribution's package of Qt's translations
# installs; on Windows it reads them from the folder "translations" beside itself, where
# gw_qt_translations_beside() puts them in the build and scripts/package-windows.sh in the
# zip and the installer.
# scripts/update-translations.sh brings the .ts files up to date with the code.
set(GW_LANGUAGES de fr es it nl pt_BR pl ru ja zh_CN)
set(GW_QT_TRANSLATIONS_DIR "" CACHE PATH
    "Folder holding Qt's own qtbase_*.qm translations for Windows (default: the host Qt's, else /usr/share/qt6/translations)")

function(gw_add_translations target)
  set(ts)
  foreach(lang ${GW_LANGUAGES})
    list(APPEND ts ${PROJECT_SOURCE_DIR}/translations/gridwinkle_${lang}.ts)
  endforeach()
  # lrelease runs on the build machine, also when the program is cross-built: Qt's
  # LinguistTools where the Qt found has them, else the build machine's own lrelease.
  find_package(Qt6 QUIET COMPONENTS LinguistTools)
  if(TARGET Qt6::lrelease)
    qt_add_lrelease(${target} TS_FILES ${ts} QM_FILES_OUTPUT_VARIABLE qms OPTIONS -silent)
  else()
    find_program(GW_LRELEASE NAMES lrelease-qt6 lrelease PATHS /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(qms)
    foreach(source ${ts})
      get_filename_component(name ${source} NAME_WE)
      set(qm ${CMAKE_CURRENT_BINARY_DIR}/${name}.qm)
      add_custom_command(OUTPUT ${qm} COMMAND ${GW_LRELEASE} -silent ${source} -qm ${qm} DEPENDS ${source} VERBATIM)
      list(APPEND qms ${qm})
    endforeach()
  endif()

  qt_add_resources(${target} gridwinkle_i18n PREFIX /i18n BASE "${CMAKE_CURRENT_BINARY_DIR}" FILES ${qms})
endfunction()

# Windows: Qt's qtbase_XX.qm for each language, copied after each build of `target` into
# the folder "translations" beside it, where the program looks for them.
function(gw_qt_translations_beside target)
  if(NOT WIN32)
    return()
  endif()
  set(qtdir "${GW_QT_TRANSLATIONS_DIR}")
  if(NOT qtdir)
    foreach(candidate "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" /usr/share/qt6/translations)
      if(EXISTS "${candidate}/qtbase_de.qm")
        set(qtdir "${candidate}")
        break()
      endif()
    endforeach()
  endif()
  set(qms)
  foreach(lang ${GW_LANGUAGES})
    if(EXISTS "${qtdir}/qtbase_${lang}.qm")
      list(APPEND qms "${qtdir}/qtbase_${lang}.qm")
    else()
      message(WARNING "No qtbase_${lang}.qm in '${qtdir}': Qt's own buttons and dialogs stay English in that language")
    endif()
  endforeach()
  if(qms)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory "$<TARGET_FILE_DIR:${target}>/translations"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qms} "$<TARGET_FILE_DIR:${target}>/translations"
      VERBATIM)
  endif()
endfunction()
