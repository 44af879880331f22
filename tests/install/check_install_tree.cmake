# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into a fresh PREFIX and checks it: exactly the
# EXPECTED_FILES, icons of the sizes their folders name, a desktop entry whose
# program and icon are installed, AppStream data that holds together as a
# tree, and a command-line program that runs from where it was put.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(GLOB_RECURSE installed RELATIVE ${PREFIX} LIST_DIRECTORIES false ${PREFIX}/*)
list(SORT installed)
set(expected ${EXPECTED_FILES})
list(SORT expected)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
  message(FATAL_ERROR "installed files differ from the expected ones\n"
    "  missing: ${missing}\n  unexpected: ${unexpected}")
endif()

foreach(file ${installed})
  if(file MATCHES "/([0-9]+)x([0-9]+)/apps/[^/]+\\.png$")
    # A PNG's width and height are big-endian 32-bit words at offsets 16 and 20.
    file(READ ${PREFIX}/${file} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width_hex)
    string(SUBSTRING "${header}" 8 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL CMAKE_MATCH_1 OR NOT height EQUAL CMAKE_MATCH_2)
      message(FATAL_ERROR "${file} is ${width}x${height}")
    endif()
  endif()
endforeach()

file(GLOB desktop_entries ${PREFIX}/share/applications/*.desktop)
foreach(entry ${desktop_entries})
  file(STRINGS ${entry} exec REGEX "^Exec=")
  file(STRINGS ${entry} icon REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
  string(REGEX REPLACE "^Icon=" "" icon "${icon}")
  if(NOT EXISTS ${PREFIX}/bin/${exec})
    message(FATAL_ERROR "${entry} starts '${exec}', which is not installed in bin")
  endif()
  if(NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg)
    message(FATAL_ERROR "${entry} shows the icon '${icon}', which is not installed")
  endif()
endforeach()

if(APPSTREAMCLI)
  execute_process(
    COMMAND ${APPSTREAMCLI} validate-tree --no-net ${PREFIX}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree failed:\n${output}")
  endif()
endif()

execute_process(
  COMMAND ${PREFIX}/bin/resonax-calc --version
  RESULT_VARIABLE result OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0 OR NOT version STREQUAL "${VERSION}")
  message(FATAL_ERROR "the installed resonax-calc --version gave ${result}: '${version}'")
endif()
