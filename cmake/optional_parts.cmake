# SPDX-License-Identifier: GPL-3.0-or-later
# Parts of the build that a packager may go without. Each is a cache setting:
# ON needs its tools (configuring fails without them), OFF leaves the part
# out, AUTO (the default) builds it when its tools are found. The presets that
# the README's commands use set every part ON. A summary at the end of
# configuring tells which parts are built.
include(FeatureSummary)

# resonax_optional_part(<setting> <description> <variable that holds a tool
# or tells that a package was found>...) sets <setting>_BUILT.
function(resonax_optional_part setting description)
  set(${setting} AUTO CACHE STRING "${description}: ON, OFF or AUTO (when its tools are found)")
  set_property(CACHE ${setting} PROPERTY STRINGS ON OFF AUTO)
  set(missing)
  foreach(tool IN LISTS ARGN)
    if(NOT ${tool})
      list(APPEND missing ${tool})
    endif()
  endforeach()
  if(${setting} STREQUAL "OFF")
    set(built OFF)
  elseif(NOT missing)
    set(built ON)
  elseif(${setting} STREQUAL "AUTO")
    set(built OFF)
  else()
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "${setting}=${${setting}}: ${description} needs what was not found: ${missing}")
  endif()
  set(${setting}_BUILT ${built} PARENT_SCOPE)
  add_feature_info(${setting} built "${description}")
endfunction()
