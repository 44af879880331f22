// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell_execute.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/detail/desktop_associations.h"
#include "platform/detail/glib_ownership.h"

using platform::detail::LaunchArguments;
using platform::detail::LaunchTarget;
using platform::detail::Owned;
using platform::detail::OwnedError;
using platform::detail::OwnedText;
using platform::detail::TakesUrls;

namespace {

// What the shell answers when it started the handler.
constexpr INT_PTR kOpened = 42;

// The shell's code nearest to what went wrong.
INT_PTR CodeFor(const GError* error) {
  if (error->domain == G_SPAWN_ERROR) {
    switch (error->code) {
      case G_SPAWN_ERROR_NOENT:
        return SE_ERR_FNF;
      case G_SPAWN_ERROR_NOTDIR:
        return SE_ERR_PNF;
      case G_SPAWN_ERROR_ACCES:
      case G_SPAWN_ERROR_PERM:
        return SE_ERR_ACCESSDENIED;
      case G_SPAWN_ERROR_NOMEM:
        return SE_ERR_OOM;
      default:
        return SE_ERR_ASSOCINCOMPLETE;
    }
  }
  if (error->domain == G_IO_ERROR) {
    switch (error->code) {
      case G_IO_ERROR_NOT_FOUND:
        return SE_ERR_FNF;
      case G_IO_ERROR_NOT_DIRECTORY:
        return SE_ERR_PNF;
      case G_IO_ERROR_PERMISSION_DENIED:
        return SE_ERR_ACCESSDENIED;
      case G_IO_ERROR_NOT_SUPPORTED:
        return SE_ERR_NOASSOC;
      default:
        return SE_ERR_ASSOCINCOMPLETE;
    }
  }
  return SE_ERR_ASSOCINCOMPLETE;
}

// Starts the handler here rather than through GIO's launcher, so that a
// program that cannot start (a deleted binary, a missing interpreter) is
// noticed. The target is one untouched argument.
INT_PTR Start(GAppInfo* handler, const LaunchTarget& target) {
  if (handler == nullptr || !G_IS_DESKTOP_APP_INFO(handler)) return SE_ERR_NOASSOC;
  auto* desktopHandler = G_DESKTOP_APP_INFO(handler);
  const auto arguments = LaunchArguments(desktopHandler, target);
  if (!arguments || arguments->empty()) return SE_ERR_ASSOCINCOMPLETE;
  std::vector<char*> argv;
  for (const std::string& argument : *arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const OwnedText folder(g_desktop_app_info_get_string(desktopHandler, "Path"));
  GError* failure = nullptr;
  if (!g_spawn_async(folder && *folder.get() != '\0' ? folder.get() : nullptr, argv.data(), nullptr,
                     G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &failure)) {
    return CodeFor(OwnedError(failure).get());
  }
  return kOpened;
}

// A URI with a scheme other than file: to the desktop's default for the
// scheme; one that takes only files is no handler for it.
INT_PTR OpenUri(const char* uri, const char* scheme) {
  const OwnedText type(g_strconcat("x-scheme-handler/", scheme, nullptr));
  const Owned<GAppInfo> handler(g_app_info_get_default_for_type(type.get(), FALSE));
  if (!TakesUrls(handler.get())) return SE_ERR_NOASSOC;
  return Start(handler.get(), LaunchTarget{uri, nullptr});
}

// A file to the handler of its type, as a path or as a file: URI, whichever
// its handler takes.
INT_PTR OpenFile(GFile* file) {
  GError* failure = nullptr;
  const Owned<GFileInfo> info(
      g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, &failure));
  if (!info) return CodeFor(OwnedError(failure).get());
  const char* type = g_file_info_get_content_type(info.get());
  const Owned<GAppInfo> handler(type != nullptr ? g_app_info_get_default_for_type(type, FALSE) : nullptr);
  const OwnedText uri(g_file_get_uri(file));
  const OwnedText path(g_file_get_path(file));
  return Start(handler.get(), LaunchTarget{uri.get(), path.get()});
}

}  // namespace

INT_PTR ShellExecute(HWND, LPCTSTR operation, LPCTSTR file, LPCTSTR, LPCTSTR, int) {
  if (operation != nullptr && std::strcmp(operation, "open") != 0) return SE_ERR_NOASSOC;
  if (file == nullptr || *file == '\0') return SE_ERR_FNF;
  const OwnedText scheme(g_uri_parse_scheme(file));
  if (scheme && g_ascii_strcasecmp(scheme.get(), "file") != 0) return OpenUri(file, scheme.get());
  const Owned<GFile> target(scheme ? g_file_new_for_uri(file) : g_file_new_for_path(file));
  return OpenFile(target.get());
}
