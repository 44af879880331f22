// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/focus_return.h"

#include <QApplication>

namespace platform::detail {

// Remembers the focused widget on construction; on destruction activates its window and refocuses
// it, unless the widget is gone or not visible.
FocusReturn::FocusReturn() : m_focus(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn() {
  if (m_focus == nullptr || !m_focus->isVisible()) return;
  QWidget* window = m_focus->window();
  window->activateWindow();
  m_focus->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace platform::detail
