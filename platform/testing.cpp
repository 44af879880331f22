// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing.h"

#include "platform/detail/native_window.h"

namespace platform::testing {

// Finds the native window behind the widget and returns its text; without one the result is an
// empty string.
std::string WindowText(const QWidget* widget) {
  const detail::NativeWindow* window = detail::NativeWindow::Of(widget);
  return window != nullptr ? window->text() : std::string();
}

}  // namespace platform::testing
