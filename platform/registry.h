// SPDX-License-Identifier: GPL-3.0-or-later
// The registry, read only: HKEY_CLASSES_ROOT as a view of the desktop's
// associations (GIO's MIME database and mimeapps.list). Two kinds of key
// exist:
//   ".htm"                       default value: the desktop id of the
//                                application for web pages, the desktop's
//                                default for text/html as GIO resolves it
//                                (none for a text/plain editor or an
//                                application that takes only files);
//   "<id>\shell\open\command"    default value: the command line of the
//                                installed application with desktop id <id>,
//                                its Exec line with %u %U %f %F written "%1",
//                                %i %c %k expanded and the other field codes
//                                dropped, behind the desktop's terminal when
//                                it asks for one (no such key without one).
// ".htm" and "\shell\open\command" compare without regard to case; a desktop
// id is the desktop's own, case and all. Every other key does not exist.
#pragma once

#include <cstdint>

#include "platform/system_errors.h"
#include "platform/win_types.h"

namespace platform::detail {
struct RegistryKey;
}
using HKEY = platform::detail::RegistryKey*;
using REGSAM = DWORD;
using LONG = std::int32_t;

extern HKEY const HKEY_CLASSES_ROOT;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;

// Opens a key under root (HKEY_CLASSES_ROOT only; another root gives
// ERROR_INVALID_HANDLE, a key that does not exist ERROR_FILE_NOT_FOUND). Any access beyond
// KEY_QUERY_VALUE is refused with ERROR_ACCESS_DENIED: the view is read only.
LONG RegOpenKeyEx(HKEY root, LPCTSTR subKey, DWORD options, REGSAM access, HKEY* result);
// Reads the default value of key (or of its subKey) into value, whose size in
// bytes *size gives; on return *size is the value's size with its
// terminating zero. A value that does not fit leaves value untouched and
// gives ERROR_MORE_DATA.
LONG RegQueryValue(HKEY key, LPCTSTR subKey, char* value, LONG* size);
LONG RegCloseKey(HKEY key);
