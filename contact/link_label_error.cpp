// The link label's report of a target it could not open.
#include "contact/link_label.h"
#include "platform/message_box.h"
#include "platform/shell_execute.h"
#include "platform/win_exec.h"

namespace {

// Turns the result code of a failed launch into a message box. ShowOpenError asks TextFor for a
// fixed sentence, falls back to one that quotes the number, and puts the same heading before
// either.
const char* TextFor(int code) {
  switch (code) {
    // Zero is the launch functions' own code for exhausted memory or resources, separate from
    // SE_ERR_OOM below.
    case 0: return "The operating system is out\nof memory or resources.";
    case SE_ERR_FNF: return "The specified file was not found.";
    case SE_ERR_PNF: return "The specified path was not found.";
    case SE_ERR_ACCESSDENIED: return "The operating system denied\naccess to the specified file.";
    case SE_ERR_OOM: return "There was not enough memory to complete the operation.";
    case ERROR_BAD_FORMAT: return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    case SE_ERR_SHARE: return "A sharing violation occurred. ";
    case SE_ERR_ASSOCINCOMPLETE: return "The filename association is\nincomplete or invalid.";
    case SE_ERR_DDETIMEOUT: return "The DDE transaction could not\nbe completed because the request timed out.";
    case SE_ERR_DDEFAIL: return "The DDE transaction failed.";
    case SE_ERR_DDEBUSY:
      return "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.";
    case SE_ERR_NOASSOC: return "There is no application associated\nwith the given filename extension.";
    case SE_ERR_DLLNOTFOUND: return "The specified dynamic-link library was not found.";
    // Null tells the caller that the code has no sentence of its own, so a new case needs no
    // change in ShowOpenError.
    default: return nullptr;
  }
}

}  // namespace

void CLinkLabel::ShowOpenError(int code) {
  CString text;
  if (const char* known = TextFor(code)) {
    text = known;
  } else {
    // Keeps the number visible for codes the table lacks: 1 gives "Unknown Error (1) occurred."
    text.Format("Unknown Error (%d) occurred.", code);
  }
  const CString message = "Unable to open hyperlink:\n\n" + text;
  AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION, 0);
}
