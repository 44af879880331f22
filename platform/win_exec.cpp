#include "platform/win_exec.h"

#include <glib.h>

#include "platform/detail/glib_ownership.h"

using platform::detail::OwnedError;
using platform::detail::OwnedText;

namespace {

// What the system answers when it started the program.
constexpr UINT kStarted = 33;

UINT CodeFor(const GError* error) {
  switch (error->code) {
    case G_SPAWN_ERROR_NOENT: return ERROR_FILE_NOT_FOUND;
    case G_SPAWN_ERROR_NOTDIR: case G_SPAWN_ERROR_NAMETOOLONG: case G_SPAWN_ERROR_LOOP:
      return ERROR_PATH_NOT_FOUND;
    case G_SPAWN_ERROR_NOMEM: case G_SPAWN_ERROR_FORK: case G_SPAWN_ERROR_MFILE: case G_SPAWN_ERROR_NFILE:
    case G_SPAWN_ERROR_TOO_BIG:
      return 0;
    default:  // access, format, library, a directory, busy and the rest: not runnable
      return ERROR_BAD_FORMAT;
  }
}

}  // namespace

UINT WinExec(LPCTSTR commandLine, UINT) {
  gchar** argv = nullptr;
  if (!g_shell_parse_argv(commandLine != nullptr ? commandLine : "", nullptr, &argv, nullptr)) {
    return ERROR_FILE_NOT_FOUND;
  }
  GError* failure = nullptr;
  const gboolean started =
      g_spawn_async(nullptr, argv, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &failure);
  g_strfreev(argv);
  if (started) return kStarted;
  return CodeFor(OwnedError(failure).get());
}

CString QuoteCommandArgument(LPCTSTR argument) {
  return CString(OwnedText(g_shell_quote(argument != nullptr ? argument : "")).get());
}
