// SPDX-License-Identifier: GPL-3.0-or-later
#include "contact/launch.h"

#include <cstring>

#include "platform/cstring.h"
#include "platform/lstring.h"
#include "platform/mbstring.h"
#include "platform/message_box.h"
#include "platform/shell_execute.h"
#include "platform/win_exec.h"

namespace {

// The command buffer of an opening: the web-page class, then the path of its
// open command, then the command line.
constexpr int kCommandSize = 520;
// The area a registry value is read into.
constexpr LONG kValueSize = 260;

const char* TextFor(int code) {
  switch (code) {
    case 0:
      return "The operating system is out\nof memory or resources.";
    case SE_ERR_FNF:
      return "The specified file was not found.";
    case SE_ERR_PNF:
      return "The specified path was not found.";
    case SE_ERR_ACCESSDENIED:
      return "The operating system denied\naccess to the specified file.";
    case SE_ERR_OOM:
      return "There was not enough memory to complete the operation.";
    case ERROR_BAD_FORMAT:
      return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    case SE_ERR_SHARE:
      return "A sharing violation occurred. ";
    case SE_ERR_ASSOCINCOMPLETE:
      return "The filename association is\nincomplete or invalid.";
    case SE_ERR_DDETIMEOUT:
      return "The DDE transaction could not\nbe completed because the request timed out.";
    case SE_ERR_DDEFAIL:
      return "The DDE transaction failed.";
    case SE_ERR_DDEBUSY:
      return "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.";
    case SE_ERR_NOASSOC:
      return "There is no application associated\nwith the given filename extension.";
    case SE_ERR_DLLNOTFOUND:
      return "The specified dynamic-link library was not found.";
    default:
      return nullptr;
  }
}

}  // namespace

int OpenTarget(LPCTSTR target, int showCommand) {
  const int shellResult = static_cast<int>(ShellExecute(nullptr, "open", target, nullptr, nullptr, showCommand));
  if (shellResult > 32) return shellResult;

  char command[kCommandSize];
  if (ReadClassDefault(HKEY_CLASSES_ROOT, ".htm", command) != ERROR_SUCCESS) return shellResult;
  lstrcat(command, "\\shell\\open\\command");
  if (ReadClassDefault(HKEY_CLASSES_ROOT, command, command) != ERROR_SUCCESS) return shellResult;

  // Everything from the placeholder on goes, further arguments included.
  auto* placeholder = reinterpret_cast<char*>(
      _mbsstr(reinterpret_cast<const unsigned char*>(command), reinterpret_cast<const unsigned char*>("\"%1\"")));
  if (placeholder == nullptr) placeholder = std::strstr(command, "%1");
  if (placeholder != nullptr) *placeholder = '\0';

  // The target is appended quoted, so that the program start hands it over
  // as one argument whatever blanks, quotes or shell characters it holds; a
  // quotation mark the cut left open is closed after it. A command line that
  // would not fit is not run.
  lstrcat(command, " ");
  const CString argument = QuoteCommandArgument(command, target) + ClosingQuote(command);
  if (lstrlen(command) + argument.GetLength() + 1 > kCommandSize) return shellResult;
  lstrcat(command, argument.c_str());
  return static_cast<int>(WinExec(command, static_cast<UINT>(showCommand)));
}

LONG ReadClassDefault(HKEY root, LPCTSTR subKey, char* output) {
  HKEY key = nullptr;
  LONG status = RegOpenKeyEx(root, subKey, 0, KEY_QUERY_VALUE, &key);
  if (status != ERROR_SUCCESS) return status;
  char value[kValueSize];
  LONG size = kValueSize;
  status = RegQueryValue(key, nullptr, value, &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return status;
  lstrcpy(output, value);
  return ERROR_SUCCESS;
}

void ShowOpenError(int code) {
  CString text;
  if (const char* known = TextFor(code)) {
    text = known;
  } else {
    text.Format("Unknown Error (%d) occurred.", code);
  }
  const CString message = "Unable to open hyperlink:\n\n" + text;
  AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION, 0);
}
