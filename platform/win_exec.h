// Program start: a command line split into arguments, no shell run.
#pragma once

#include "platform/cstring.h"
#include "platform/system_errors.h"
#include "platform/win_types.h"

// Splits the command line into arguments as a POSIX shell quotes them (blanks
// separate, '...' and "..." and backslashes quote) but expands nothing and
// runs no shell; starts the first argument, searched for in PATH, with the
// others as its arguments, and does not wait for it. Result above 31 when
// started, else:
//   0                     out of memory or other resources;
//   ERROR_FILE_NOT_FOUND  an empty or unbalanced command line, or no such program;
//   ERROR_PATH_NOT_FOUND  a part of the program's path is not a directory;
//   ERROR_BAD_FORMAT      the file exists but cannot be run as a program.
// The desktop places the program's window, whatever the show command.
UINT WinExec(LPCTSTR commandLine, UINT showCommand);

// The argument quoted so that WinExec's splitting gives back exactly this one
// argument, whatever blanks, quotes or shell characters it holds.
CString QuoteCommandArgument(LPCTSTR argument);
