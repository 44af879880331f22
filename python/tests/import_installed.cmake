# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into a fresh PREFIX and imports the module from
# there: PYTHON with PYTHONPATH at PREFIX/MODULE_DIR, run in PREFIX.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install gave ${result}:\n${output}")
endif()
set(check [[
import os, sys, resonax
assert os.path.realpath(resonax.__file__).startswith(os.path.realpath(sys.argv[1])), resonax.__file__
assert os.path.isfile(os.path.join(os.path.dirname(resonax.__file__), "resonax.pyi"))
outcome = resonax.calculate({"qText": "10", "naturalFrequencyText": "10", "excitationFrequencyText": "10",
                             "amplitudeText": "1", "massText": "1"})
assert outcome["succeeded"], outcome
print(resonax.force_response(10.0, 10.0, 10.0, 1.0, 1.0)["kx_over_F"])
]])
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${PREFIX}/${MODULE_DIR} ${ENVIRONMENT}
          ${PYTHON} -c "${check}" ${PREFIX}
  WORKING_DIRECTORY ${PREFIX}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed module:\n${output}")
endif()
