// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a link's target, as a click on a link label does, and the report of
// a target that could not be opened.
#pragma once

#include "platform/registry.h"
#include "platform/win_types.h"

// The shell's open operation, else the command registered for web pages with
// the target appended. Returns the result code of the last launch tried:
// above 32 when the target was opened.
int OpenTarget(LPCTSTR target, int showCommand);
// The default value of root\subKey into output (at most 259 characters and
// the terminating zero); the registry's status, 0 for success, with output
// untouched on failure.
LONG ReadClassDefault(HKEY root, LPCTSTR subKey, char* output);
// Explains the failed opening in a message box worded after its code.
void ShowOpenError(int code);
