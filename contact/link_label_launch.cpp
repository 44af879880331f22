// What a click on the link label does: open the target through the shell,
// else through the command registered for web pages.
#include <cstring>

#include "contact/link_label.h"
#include "platform/lstring.h"
#include "platform/mbstring.h"
#include "platform/shell_execute.h"
#include "platform/win_exec.h"

namespace {

// The command buffer of an opening: the web-page class, then the path of its
// open command, then the command line.
constexpr int kCommandSize = 520;
// The area a registry value is read into.
constexpr LONG kValueSize = 260;

}  // namespace

void CLinkLabel::OnLinkClick() {
  const int result = OpenTarget(m_target.c_str(), SW_SHOW);
  m_wasVisited = result > 32;
  if (!m_wasVisited) {
    ShowOpenError(result);
  } else {
    MarkVisited(TRUE);
  }
}

int CLinkLabel::OpenTarget(LPCTSTR target, int showCommand) {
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
  // as one argument whatever blanks, quotes or shell characters it holds.
  // A command line that would not fit is not run.
  const CString argument = QuoteCommandArgument(target);
  if (lstrlen(command) + 1 + argument.GetLength() + 1 > kCommandSize) return shellResult;
  lstrcat(command, " ");
  lstrcat(command, argument.c_str());
  return static_cast<int>(WinExec(command, static_cast<UINT>(showCommand)));
}

LONG CLinkLabel::ReadClassDefault(HKEY root, LPCTSTR subKey, char* output) {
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
