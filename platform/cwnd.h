// SPDX-License-Identifier: GPL-3.0-or-later
// A window object: wraps one window of the layer (a dialog or one of its
// controls) while attached to it, and receives its messages through its map.
#pragma once

#include "platform/cmd_target.h"
#include "platform/cstring.h"
#include "platform/rect.h"
#include "platform/resource_types.h"
#include "platform/win_types.h"

namespace platform::detail {
class NativeWindow;
}
// The handle of a live window; valid from its creation to its destruction.
using HWND = platform::detail::NativeWindow*;

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

class CDC;
class CMenu;

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  ~CWnd() override;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }

  // Attaches this object to an existing window, running PreSubclassWindow;
  // the object is detached again when the window is destroyed.
  BOOL SubclassWindow(HWND hWnd);

  // SW_SHOW or SW_HIDE; the result tells whether the window was visible.
  BOOL ShowWindow(int nCmdShow);
  void SetWindowText(LPCTSTR text);
  void GetWindowText(CString& text) const;
  DWORD GetStyle() const;
  // WM_SETICON: the large (TRUE) or small (FALSE) icon of a top-level window.
  HICON SetIcon(HICON icon, BOOL bigIcon);
  BOOL IsIconic() const;
  // The client area: left and top 0, right and bottom its width and height.
  void GetClientRect(LPRECT rect) const;
  // The window's rectangle in screen coordinates.
  void GetWindowRect(LPRECT rect) const;
  // From screen coordinates into this window's client coordinates.
  void ScreenToClient(LPRECT rect) const;
  // Moves and sizes the window (x and y in its parent's client coordinates);
  // the stacking order stays as it is whatever insertAfter and the flags say.
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  // The object of the parent window; null for a top-level window or an
  // unattached parent.
  CWnd* GetParent() const;
  // GWL_STYLE only: sets the style and returns the previous one.
  LONG_PTR SetWindowLong(int index, LONG_PTR value);
  // Repaints the whole window (this layer always repaints it whole).
  void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
  // A device context for the window, with the system font selected; give it
  // back with ReleaseDC.
  CDC* GetDC();
  int ReleaseDC(CDC* dc);
  // The window menu of a window with WS_SYSMENU, null for any other; revert
  // puts back the platform's own entries and gives null.
  CMenu* GetSystemMenu(BOOL revert) const;

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Called by the dialog's message loop for each input message bound for this
  // window before it is dispatched; TRUE means it was handled.
  virtual BOOL PreTranslateMessage(MSG* msg);

  // The entry of every message sent to the window: the map, else Default.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  // Called when the object is attached to an already existing window.
  virtual void PreSubclassWindow();

  // The platform's own processing of the message being handled.
  LRESULT Default();
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // Gives the control the notification it sent to its parent (reflection).
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

 private:
  MSG m_currentMessage;
};
