# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the build tree into a fresh OUT and checks that
# dpkg-shlibdeps filled in its dependencies, that it holds exactly the
# EXPECTED_FILES under /usr, and that lintian finds no error and no warning.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OUT})
execute_process(
  COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages ${OUT}/*.deb)
list(LENGTH packages count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack gave ${result} and ${count} packages:\n${output}")
endif()

execute_process(COMMAND ${DPKG_DEB} --field ${packages} Depends
  OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE " *\\([^)]*\\)" "" names "${depends}")
string(REPLACE ", " ";" names "${names}")
foreach(package ${EXPECTED_DEPENDS})
  if(NOT package IN_LIST names)
    message(FATAL_ERROR "Depends lacks ${package}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND ${DPKG_DEB} --contents ${packages} OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "\\./usr/[^\n]*[^/\n]\n" entries "${listing}")
set(packaged)
foreach(entry ${entries})
  string(REGEX REPLACE "^\\./usr/|\n$" "" entry "${entry}")
  list(APPEND packaged ${entry})
endforeach()
list(SORT packaged)
set(expected ${EXPECTED_FILES})
list(SORT expected)
if(NOT packaged STREQUAL expected)
  message(FATAL_ERROR "the package holds\n  ${packaged}\ninstead of\n  ${expected}")
endif()

execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${packages}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian:\n${output}")
endif()
