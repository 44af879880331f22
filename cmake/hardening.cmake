# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's usual hardening of what is installed: a stack protector, checked
# string and memory functions where the compiler optimizes, position-
# independent executables, and relocations resolved and made read-only at
# start. None of it touches floating-point arithmetic. The sanitizer and
# fuzzing builds bring their own instrumentation instead of the checked
# functions.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
if(NOT RESONAX_SANITIZE AND NOT RESONAX_FUZZ)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
