// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime's multibyte text helpers: texts stepped through by characters
// of the active multibyte code page rather than by bytes.
#pragma once

// Code pages _setmbcp accepts: single-byte texts (every byte one character)
// and UTF-8, the system's code page and the one active from the start.
inline constexpr int _MB_CP_SBCS = 0;
inline constexpr int CP_UTF8 = 65001;

// Chooses the active multibyte code page; returns 0, or -1 for a code page
// this runtime does not know (the active one stays).
int _setmbcp(int codePage);
int _getmbcp();

// The first occurrence of substring in string that begins on a character
// boundary of the active code page, or null; an empty substring is found at
// the start.
unsigned char* _mbsstr(const unsigned char* string, const unsigned char* substring);
