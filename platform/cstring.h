// Single-byte text as the windows hold it.
#pragma once

#include <string>

class CString : public std::string {
 public:
  using std::string::string;
  CString() = default;
  CString(const std::string& text) : std::string(text) {}

  // printf conversions, independent of the process locale for what the
  // program formats (integers and plain texts).
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Empty() { clear(); }
  bool IsEmpty() const { return empty(); }
  int GetLength() const { return static_cast<int>(size()); }
};
