// SPDX-License-Identifier: GPL-3.0-or-later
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

// The argument written for the end of commandLine, leaving its quoting as it
// was. Where commandLine ends outside quotes, WinExec's splitting gives back
// exactly this argument (after a blank, as one of its own). Where it ends
// inside a quoted argument, that argument is in practice a script for a
// shell (sh -c "browser %u"): the argument is quoted for that shell inside
// it, as the desktop writes a target there, so that the shell in turn hands
// it over as one untouched argument.
CString QuoteCommandArgument(LPCTSTR commandLine, LPCTSTR argument);
// The quotation mark that closes the argument open at the end of
// commandLine; empty when none is open.
CString ClosingQuote(LPCTSTR commandLine);
