// SPDX-License-Identifier: GPL-3.0-or-later
// The system's text copy, concatenation and length on zero-terminated
// single-byte texts. The caller sees to it that the destination is large
// enough, as with the system's own.
#pragma once

char* lstrcpy(char* destination, const char* source);
char* lstrcat(char* destination, const char* source);
int lstrlen(const char* text);  // 0 for a null text
