// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <strings.h>

#include "platform/detail/desktop_associations.h"

namespace platform::detail {

// Answers registry reads under the classes root from the desktop's file associations instead of a
// stored tree. Opening a key looks its default value up and keeps it in a heap-allocated
// RegistryKey, which the caller gives back through RegCloseKey. Queries use that kept value, or
// look a subkey up anew.
struct RegistryKey {
  std::string path;   // under the root; empty for the root itself
  std::string value;  // the default value
};

}  // namespace platform::detail

using platform::detail::RegistryKey;

namespace {

RegistryKey g_classesRoot;

constexpr std::string_view kOpenCommand = "\\shell\\open\\command";

bool SameName(std::string_view a, std::string_view b) {
  // Sizes are compared first because a string_view need not end in a zero.
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The default value of the key at this path under the classes root; none
// when the key does not exist.
std::optional<std::string> DefaultValueAt(std::string_view path) {
  if (SameName(path, ".htm")) return platform::detail::WebPageApplicationId();
  // The path must be longer than the suffix, so an application id is left:
  // "abc\shell\open\command" asks for "abc".
  if (path.size() > kOpenCommand.size() && SameName(path.substr(path.size() - kOpenCommand.size()), kOpenCommand)) {
    return platform::detail::OpenCommandOf(std::string(path.substr(0, path.size() - kOpenCommand.size())));
  }
  return std::nullopt;
}

std::string Joined(const std::string& path, LPCTSTR subKey) {
  // An empty subkey means the key itself, and the root's empty path adds no leading backslash.
  if (subKey == nullptr || *subKey == '\0') return path;
  return path.empty() ? std::string(subKey) : path + "\\" + subKey;
}

}  // namespace

HKEY const HKEY_CLASSES_ROOT = &g_classesRoot;

LONG RegOpenKeyEx(HKEY root, LPCTSTR subKey, DWORD, REGSAM access, HKEY* result) {
  if (root != HKEY_CLASSES_ROOT) return ERROR_INVALID_HANDLE;
  // Keys are read-only here: any right beyond KEY_QUERY_VALUE is refused.
  if ((access & ~KEY_QUERY_VALUE) != 0) return ERROR_ACCESS_DENIED;
  const std::string path = Joined(root->path, subKey);
  std::optional<std::string> value = DefaultValueAt(path);
  if (!value) return ERROR_FILE_NOT_FOUND;
  *result = new RegistryKey{path, std::move(*value)};
  return ERROR_SUCCESS;
}

LONG RegQueryValue(HKEY key, LPCTSTR subKey, char* value, LONG* size) {
  if (key == nullptr) return ERROR_INVALID_HANDLE;
  std::optional<std::string> found = subKey == nullptr || *subKey == '\0' ? std::optional<std::string>(key->value)
                                                                          : DefaultValueAt(Joined(key->path, subKey));
  if (!found) return ERROR_FILE_NOT_FOUND;
  // Counts the terminating zero: a value of 5 characters needs 6 bytes.
  const LONG needed = static_cast<LONG>(found->size() + 1);
  const LONG room = *size;
  *size = needed;
  // A null buffer just asks for the size.
  if (value == nullptr) return ERROR_SUCCESS;
  if (room < needed) return ERROR_MORE_DATA;
  std::memcpy(value, found->c_str(), static_cast<std::size_t>(needed));
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  // The root is a static object, not made with new, so it must not reach the delete.
  if (key == nullptr || key == HKEY_CLASSES_ROOT) return ERROR_INVALID_HANDLE;
  delete key;
  return ERROR_SUCCESS;
}
