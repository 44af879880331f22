// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the state behind a device context handle.
#pragma once

#include <QPainter>
#include <QWidget>
#include <memory>

#include "platform/cdc.h"

namespace platform::detail {

class NativeWindow;

class DeviceContext {
 public:
  // Paints on the window when it is being painted; otherwise draws nowhere.
  explicit DeviceContext(QWidget* window);

  QWidget* window() const { return m_window; }
  // Null when there is nothing to paint on.
  QPainter* painter() const { return m_painter.get(); }

 private:
  QWidget* m_window;
  std::unique_ptr<QPainter> m_painter;
};

// The default processing of WM_ICONERASEBKGND: the client area in the
// dialog's face colour, behind the icon of a minimized window.
LRESULT EraseIconBackground(NativeWindow* window, HDC dc);

}  // namespace platform::detail
