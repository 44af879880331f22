// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lstring.h"

#include <cstring>

// Forwards to the C runtime, so copying and appending need non-null, non-overlapping texts; only
// the length accepts null.
char* lstrcpy(char* destination, const char* source) { return std::strcpy(destination, source); }

char* lstrcat(char* destination, const char* source) { return std::strcat(destination, source); }

int lstrlen(const char* text) { return text != nullptr ? static_cast<int>(std::strlen(text)) : 0; }
