// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/window_events.h"

#include <QEvent>
#include <QMouseEvent>

#include "platform/detail/native_window.h"
#include "platform/detail/pointer.h"
#include "platform/detail/static_text.h"

namespace platform::detail {

WindowEvents::WindowEvents(NativeWindow* window) : QObject(window), m_window(window) {
  window->widget()->installEventFilter(this);
}

void WindowEvents::SetPointer(UINT mouseMessage) {
  SetPointerWindow(m_window->widget());
  m_window->Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_window), MAKELPARAM(HTCLIENT, mouseMessage));
}

bool WindowEvents::eventFilter(QObject* watched, QEvent* event) {
  UINT message = 0;
  switch (event->type()) {
    case QEvent::MouseMove:
      message = WM_MOUSEMOVE;
      break;
    case QEvent::MouseButtonPress:
      message = WM_LBUTTONDOWN;
      break;
    case QEvent::MouseButtonRelease:
      message = WM_LBUTTONUP;
      break;
    case QEvent::Enter:
      SetPointer(WM_MOUSEMOVE);
      return false;
    case QEvent::Paint:
      return m_window->kind() == WindowKind::StaticText && PaintStaticText(m_window);
    default:
      return QObject::eventFilter(watched, event);
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (message != WM_MOUSEMOVE && mouse->button() != Qt::LeftButton) return false;
  const QPoint at = mouse->position().toPoint();
  // A control's message that the control left reaches the dialog again:
  // the walk below has already seen it.
  if (m_window->kind() == WindowKind::Dialog && m_window->widget()->childAt(at) != nullptr) return false;
  if (message != WM_LBUTTONUP) SetPointer(message);
  MSG msg{m_window, message, 0, MAKELPARAM(at.x(), at.y())};
  // As the message loop does: the window the message is for, then its parents.
  for (NativeWindow* window = m_window; window != nullptr; window = window->parentWindow()) {
    if (window->attached() != nullptr && window->attached()->PreTranslateMessage(&msg)) return true;
  }
  // A static control that notifies reports a press as a click.
  if (message == WM_LBUTTONDOWN && m_window->kind() == WindowKind::StaticText && (m_window->style() & SS_NOTIFY)) {
    m_window->Notify(STN_CLICKED);
    return true;
  }
  return false;
}

}  // namespace platform::detail
