// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's open operation over the desktop's own handlers (GIO).
#pragma once

#include "platform/cwnd.h"
#include "platform/win_types.h"

// Failure results of ShellExecute; program start shares 0, 2, 3 and 11.
inline constexpr int SE_ERR_FNF = 2;
inline constexpr int SE_ERR_PNF = 3;
inline constexpr int SE_ERR_ACCESSDENIED = 5;
inline constexpr int SE_ERR_OOM = 8;
inline constexpr int SE_ERR_SHARE = 26;
inline constexpr int SE_ERR_ASSOCINCOMPLETE = 27;
inline constexpr int SE_ERR_DDETIMEOUT = 28;
inline constexpr int SE_ERR_DDEFAIL = 29;
inline constexpr int SE_ERR_DDEBUSY = 30;
inline constexpr int SE_ERR_NOASSOC = 31;
inline constexpr int SE_ERR_DLLNOTFOUND = 32;

// Opens file with operation "open" (or null, the same): a target with a URI
// scheme goes to the default application for that scheme, a path (or a
// file: URI) to the default application for the file's type. The handler's
// Exec line is run directly (in the desktop's terminal when it asks for
// one), with the target as one untouched argument; no shell is run. The
// result, read as a number, is above 32 when the handler's program was
// started, else:
//   SE_ERR_NOASSOC  no application handles the scheme or type, the scheme's
//                   takes only files, or the operation is not "open";
//   SE_ERR_FNF      the file does not exist, or the handler's program (or its
//                   interpreter) is missing;
//   SE_ERR_PNF      a part of the file's path is not a directory;
//   SE_ERR_ACCESSDENIED  the file or the handler's program may not be used;
//   SE_ERR_OOM      out of memory;
//   SE_ERR_ASSOCINCOMPLETE  the handler wants a terminal and the desktop has
//                   none, its Exec line cannot be split, or it could not be
//                   started otherwise.
// Parameters and directory are for starting programs and unused for a
// document; the desktop places the handler's window itself, whatever the
// show command.
INT_PTR ShellExecute(HWND owner, LPCTSTR operation, LPCTSTR file, LPCTSTR parameters, LPCTSTR directory,
                     int showCommand);
