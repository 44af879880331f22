// SPDX-License-Identifier: GPL-3.0-or-later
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
    case G_SPAWN_ERROR_NOENT:
      return ERROR_FILE_NOT_FOUND;
    case G_SPAWN_ERROR_NOTDIR:
    case G_SPAWN_ERROR_NAMETOOLONG:
    case G_SPAWN_ERROR_LOOP:
      return ERROR_PATH_NOT_FOUND;
    case G_SPAWN_ERROR_NOMEM:
    case G_SPAWN_ERROR_FORK:
    case G_SPAWN_ERROR_MFILE:
    case G_SPAWN_ERROR_NFILE:
    case G_SPAWN_ERROR_TOO_BIG:
      return 0;
    default:  // access, format, library, a directory, busy and the rest: not runnable
      return ERROR_BAD_FORMAT;
  }
}

// The quotation mark open at the end of a command line as WinExec splits it;
// 0 when none is.
char OpenQuote(const char* line) {
  char open = 0;
  for (const char* at = line; *at != '\0'; ++at) {
    if (open == '\'') {
      if (*at == '\'') open = 0;
    } else if (*at == '\\') {
      if (at[1] != '\0') ++at;
    } else if (*at == '"') {
      open = open == '"' ? 0 : '"';
    } else if (*at == '\'' && open == 0) {
      open = '\'';
    }
  }
  return open;
}

// Inside "...", the characters that keep a meaning there written literally.
std::string EscapedForDoubleQuotes(const char* text) {
  std::string escaped;
  for (const char* at = text; *at != '\0'; ++at) {
    if (*at == '"' || *at == '\\' || *at == '$' || *at == '`') escaped += '\\';
    escaped += *at;
  }
  return escaped;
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

CString QuoteCommandArgument(LPCTSTR commandLine, LPCTSTR argument) {
  const OwnedText quoted(g_shell_quote(argument != nullptr ? argument : ""));
  switch (OpenQuote(commandLine != nullptr ? commandLine : "")) {
    case '"':
      return EscapedForDoubleQuotes(quoted.get());
    // '...' cannot hold a quote: closed, the argument in "...", opened again.
    case '\'':
      return "'\"" + EscapedForDoubleQuotes(quoted.get()) + "\"'";
    default:
      return CString(quoted.get());
  }
}

CString ClosingQuote(LPCTSTR commandLine) {
  const char open = OpenQuote(commandLine != nullptr ? commandLine : "");
  return open != 0 ? CString(1, open) : CString();
}
