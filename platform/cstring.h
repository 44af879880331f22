// SPDX-License-Identifier: GPL-3.0-or-later
// Single-byte text as the windows hold it.
#pragma once

#include <string>

#include "platform/win_types.h"

class CString : public std::string {
 public:
  using std::string::string;
  CString() = default;
  CString(const std::string& text) : std::string(text) {}

  // printf conversions, independent of the process locale for what the
  // program formats (integers and plain texts).
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // The string resource of the program's module; FALSE when it is missing
  // or empty, and the string is then empty.
  BOOL LoadString(UINT id);
  void Empty() { clear(); }
  bool IsEmpty() const { return empty(); }
  int GetLength() const { return static_cast<int>(size()); }
};
