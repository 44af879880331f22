// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cstring.h"

#include <cstdarg>
#include <cstdio>

#include "platform/cwinapp.h"

// Formats text in two passes, one to measure and one to write, and loads string resources from the
// application's module.
void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The measuring pass uses up its argument list, so it works on a copy.
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length < 0) {
    clear();
  } else {
    // The extra byte takes the terminating zero: "%d" with 42 measures 2, writes into 3 bytes and
    // is cut back to 2.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
    assign(text);
  }
  va_end(args);
}

BOOL CString::LoadString(UINT id) {
  const char* text = FindString(AfxGetResourceHandle(), static_cast<int>(id));
  assign(text != nullptr ? text : "");
  return !empty();
}
