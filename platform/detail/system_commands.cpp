// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/system_commands.h"

#include <QWindow>

#include "platform/detail/native_window.h"

namespace platform::detail {

LRESULT CarryOutSystemCommand(NativeWindow* window, WPARAM command) {
  QWidget* widget = window->widget();
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      window->Send(WM_CLOSE);
      break;
    case SC_MINIMIZE:
      widget->showMinimized();
      break;
    case SC_MAXIMIZE:
      widget->showMaximized();
      break;
    case SC_RESTORE:
      widget->showNormal();
      break;
    // Moving and sizing follow the pointer, as the window manager does them;
    // a window system that cannot hand them over leaves the window as it is.
    case SC_MOVE:
      if (QWindow* handle = widget->windowHandle()) handle->startSystemMove();
      break;
    case SC_SIZE:
      if (QWindow* handle = widget->windowHandle()) handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace platform::detail
