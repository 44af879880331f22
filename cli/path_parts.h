// SPDX-License-Identifier: GPL-3.0-or-later
// A path's directory and last component, as the shell splits them.
#pragma once

#include <string>

namespace cli {

// "." for a bare name, "/" for a file in the root.
inline std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

inline std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace cli
