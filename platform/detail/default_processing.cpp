// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/default_processing.h"

#include "platform/detail/device_context.h"
#include "platform/detail/gdi_object.h"
#include "platform/detail/native_window.h"
#include "platform/detail/pointer.h"
#include "platform/detail/system_commands.h"

namespace platform::detail {

// Picks the answer by message number: icon, font and pointer requests are met from the window and
// its parent, system commands are handed on, and a message without a case yields 0.
LRESULT DefaultProcessing(NativeWindow* window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      return CarryOutSystemCommand(window, wParam, lParam);
    case WM_CLOSE:
      // Closing destroys nothing here: a dialog is sent the command a click on IDCANCEL would
      // give, and other kinds ignore it.
      if (window->kind() == WindowKind::Dialog) {
        window->Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(window->FindChild(IDCANCEL)));
      }
      return 0;
    case WM_SETICON:
      return reinterpret_cast<LRESULT>(window->SetIcon(wParam, reinterpret_cast<HICON>(lParam)));
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(WindowFont(window->widget()));
    case WM_SETCURSOR:
      // The parent may choose the pointer for its child; else the arrow.
      if (window->parentWindow() != nullptr && window->parentWindow()->Send(WM_SETCURSOR, wParam, lParam)) return TRUE;
      // wParam goes up the parents unchanged, so the topmost window sets the default pointer on
      // the widget first asked about, not on its own.
      if (window->parentWindow() == nullptr) ShowDefaultPointer(reinterpret_cast<NativeWindow*>(wParam)->widget());
      return FALSE;
    case WM_GETICON:
      return reinterpret_cast<LRESULT>(window->icon(wParam));
    case WM_ICONERASEBKGND:
      return EraseIconBackground(window, reinterpret_cast<HDC>(wParam));
    default:
      return 0;
  }
}

}  // namespace platform::detail
