# SPDX-License-Identifier: GPL-3.0-or-later
# The contact window's two addresses, CONTACT_EMAIL_ADDRESS and
# CONTACT_WEB_ADDRESS: refused when they could reach a browser as an option
# or change the "mailto:" URI, and written into the program's source as
# they are, whatever their text. Included after the two settings; run as a
# script (cmake -DCONTACT_EMAIL_ADDRESS=... -DCONTACT_WEB_ADDRESS=... -P) it
# checks two values alone.

# Stops the configuration, saying why, unless the web address opens in a
# browser (http: or https:, so never an option either) and the e-mail
# address has no blank, '?' or '&' to add to its "mailto:" URI.
function(resonax_check_contact_addresses email web)
  if(NOT web MATCHES "^[Hh][Tt][Tt][Pp][Ss]?:")
    message(FATAL_ERROR "CONTACT_WEB_ADDRESS \"${web}\" must begin with \"https:\" or \"http:\": "
                        "the link opens it in the desktop's browser, and anything else (a bare host name, "
                        "another scheme, a leading '-') could reach the browser as something else.")
  endif()
  if(email MATCHES "[ \t\r\n?&]")
    message(FATAL_ERROR "CONTACT_EMAIL_ADDRESS \"${email}\" must not hold a blank, '?' or '&': "
                        "the link opens \"mailto:\" followed by it, and these would change that URI.")
  endif()
endfunction()

# The text as a C++ string literal that gives back exactly its bytes: what
# is printable ASCII as it is, the rest (quotes, backslashes, '?', control
# characters and every byte above 127) as three-digit octal escapes.
function(resonax_string_literal out text)
  string(HEX "${text}" hex)
  string(LENGTH "${hex}" length)
  set(literal "\"")
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${hex}" ${at} 2 digits)
    math(EXPR byte "0x${digits}")
    if(byte GREATER_EQUAL 32 AND byte LESS 127 AND NOT byte EQUAL 34 AND NOT byte EQUAL 63 AND NOT byte EQUAL 92)
      string(ASCII ${byte} character)
      string(APPEND literal "${character}")
    else()
      math(EXPR high "${byte} / 64")
      math(EXPR middle "${byte} / 8 % 8")
      math(EXPR low "${byte} % 8")
      string(APPEND literal "\\${high}${middle}${low}")
    endif()
    math(EXPR at "${at} + 2")
  endwhile()
  string(APPEND literal "\"")
  set(${out} "${literal}" PARENT_SCOPE)
endfunction()

# The header "res/contact_addresses.h" at output, with the two addresses.
function(resonax_write_contact_addresses output email web)
  resonax_string_literal(CONTACT_EMAIL_ADDRESS_LITERAL "${email}")
  resonax_string_literal(CONTACT_WEB_ADDRESS_LITERAL "${web}")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../res/contact_addresses.h.in ${output} @ONLY)
endfunction()

resonax_check_contact_addresses("${CONTACT_EMAIL_ADDRESS}" "${CONTACT_WEB_ADDRESS}")
