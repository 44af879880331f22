#include "platform/shell_execute.h"

#include <gio/gio.h>

#include <cstring>

#include "platform/detail/glib_ownership.h"

using platform::detail::Owned;
using platform::detail::OwnedError;
using platform::detail::OwnedText;

namespace {

// What the shell answers when it started the handler.
constexpr INT_PTR kOpened = 42;

// The shell's code nearest to what went wrong.
INT_PTR CodeFor(const GError* error) {
  if (error->domain == G_SPAWN_ERROR) {
    switch (error->code) {
      case G_SPAWN_ERROR_NOENT: return SE_ERR_FNF;
      case G_SPAWN_ERROR_NOTDIR: return SE_ERR_PNF;
      case G_SPAWN_ERROR_ACCES: case G_SPAWN_ERROR_PERM: return SE_ERR_ACCESSDENIED;
      case G_SPAWN_ERROR_NOMEM: return SE_ERR_OOM;
      default: return SE_ERR_ASSOCINCOMPLETE;
    }
  }
  if (error->domain == G_IO_ERROR) {
    switch (error->code) {
      case G_IO_ERROR_NOT_FOUND: return SE_ERR_FNF;
      case G_IO_ERROR_NOT_DIRECTORY: return SE_ERR_PNF;
      case G_IO_ERROR_PERMISSION_DENIED: return SE_ERR_ACCESSDENIED;
      case G_IO_ERROR_NOT_SUPPORTED: return SE_ERR_NOASSOC;
      default: return SE_ERR_ASSOCINCOMPLETE;
    }
  }
  return SE_ERR_ASSOCINCOMPLETE;
}

// A URI with a scheme other than file: to the scheme's handler, as it is.
INT_PTR OpenUri(const char* uri, const char* scheme) {
  const Owned<GAppInfo> handler(g_app_info_get_default_for_uri_scheme(scheme));
  if (!handler) return SE_ERR_NOASSOC;
  GList uris{const_cast<char*>(uri), nullptr, nullptr};
  GError* failure = nullptr;
  if (!g_app_info_launch_uris(handler.get(), &uris, nullptr, &failure)) return CodeFor(OwnedError(failure).get());
  return kOpened;
}

// A file to the handler of its type.
INT_PTR OpenFile(GFile* file) {
  GError* failure = nullptr;
  const Owned<GFileInfo> info(
      g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, &failure));
  if (!info) return CodeFor(OwnedError(failure).get());
  const char* type = g_file_info_get_content_type(info.get());
  const Owned<GAppInfo> handler(type != nullptr ? g_app_info_get_default_for_type(type, FALSE) : nullptr);
  if (!handler) return SE_ERR_NOASSOC;
  GList files{file, nullptr, nullptr};
  if (!g_app_info_launch(handler.get(), &files, nullptr, &failure)) return CodeFor(OwnedError(failure).get());
  return kOpened;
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
