// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the focus of the window a modal window is opened over, given
// back when the modal window closes, as the system's dialog manager does;
// with no window manager nobody else would.
#pragma once

#include <QPointer>
#include <QWidget>

namespace platform::detail {

class FocusReturn {
 public:
  FocusReturn();
  ~FocusReturn();
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QPointer<QWidget> m_focus;
};

}  // namespace platform::detail
