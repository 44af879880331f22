// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/system_commands.h"

#include <QWindow>

#include "platform/detail/control_widgets.h"
#include "platform/detail/keyboard_move.h"
#include "platform/detail/native_window.h"
#include "platform/detail/window_manager.h"

namespace platform::detail {

namespace {

// A dialog of fixed size is maximized as any window is, filling the screen.
void AllowMaximizing(QWidget* widget) {
  if (auto* dialog = dynamic_cast<DialogWindow*>(widget)) dialog->AllowMaximizing();
}

// Under X11 the window manager decides: the window is asked, and its state
// changes when the manager has changed it. With no manager, or one that has
// no maximized state, nothing changes.
void Minimize(QWidget* widget) {
  if (OnX11()) {
    RequestIconic(widget);
  } else {
    widget->showMinimized();
  }
}

void Maximize(QWidget* widget) {
  if (!OnX11()) {
    AllowMaximizing(widget);
    widget->showMaximized();
  } else if (WindowManagerSupports("_NET_WM_STATE_MAXIMIZED_VERT")) {
    AllowMaximizing(widget);
    RequestMaximized(widget, true);
  }
}

void Restore(QWidget* widget) {
  if (!OnX11()) {
    widget->showNormal();
  } else if (widget->isMinimized()) {
    RequestDeiconify(widget);
  } else if (widget->isMaximized()) {
    RequestMaximized(widget, false);
  }
}

// Chosen with the mouse, the move follows the pointer, as the window manager
// does it; with the keyboard, the arrow keys move the window, by the
// manager's keyboard move where it has one.
void Move(QWidget* widget, LPARAM where) {
  if (where != 0) {
    if (QWindow* handle = widget->windowHandle()) handle->startSystemMove();
  } else if (OnX11() && WindowManagerSupports("_NET_WM_MOVERESIZE")) {
    RequestKeyboardMove(widget);
  } else {
    KeyboardMove::Start(widget);
  }
}

}  // namespace

LRESULT CarryOutSystemCommand(NativeWindow* window, WPARAM command, LPARAM where) {
  QWidget* widget = window->widget();
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      window->Send(WM_CLOSE);
      break;
    case SC_MINIMIZE:
      Minimize(widget);
      break;
    case SC_MAXIMIZE:
      Maximize(widget);
      break;
    case SC_RESTORE:
      Restore(widget);
      break;
    case SC_MOVE:
      Move(widget, where);
      break;
    // Sizing follows the pointer, as the window manager does it; a window
    // system that cannot hand it over leaves the window as it is.
    case SC_SIZE:
      if (QWindow* handle = widget->windowHandle()) handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace platform::detail
