// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mbstring.h"

#include <cstring>

namespace {

int g_codePage = CP_UTF8;

// The bytes of the character that begins with this byte, in the active code
// page. A malformed UTF-8 sequence counts byte by byte.
std::size_t CharacterLength(const unsigned char* at) {
  if (g_codePage != CP_UTF8) return 1;
  const unsigned char lead = *at;
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  for (std::size_t i = 1; i < length; ++i) {
    if ((at[i] & 0xC0) != 0x80) return 1;
  }
  return length;
}

}  // namespace

int _setmbcp(int codePage) {
  if (codePage != _MB_CP_SBCS && codePage != CP_UTF8) return -1;
  g_codePage = codePage;
  return 0;
}

int _getmbcp() { return g_codePage; }

unsigned char* _mbsstr(const unsigned char* string, const unsigned char* substring) {
  const std::size_t length = std::strlen(reinterpret_cast<const char*>(substring));
  for (const unsigned char* at = string;; at += CharacterLength(at)) {
    if (std::strncmp(reinterpret_cast<const char*>(at), reinterpret_cast<const char*>(substring), length) == 0) {
      return const_cast<unsigned char*>(at);
    }
    if (*at == '\0') return nullptr;
  }
}
