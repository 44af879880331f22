// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: a window's widget events as its messages. The mouse goes through
// PreTranslateMessage of the window and its parents, as the message loop
// hands it over, and sets the pointer by WM_SETCURSOR; a static control that
// notifies reports a press as STN_CLICKED; a static text is painted as its
// parent's colour query says.
#pragma once

#include <QObject>

namespace platform::detail {

class NativeWindow;

class WindowEvents : public QObject {
 public:
  // Watches the window's widget; a child of the window.
  explicit WindowEvents(NativeWindow* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // WM_SETCURSOR for the pointer now over the window.
  void SetPointer(unsigned int mouseMessage);

  NativeWindow* m_window;
};

}  // namespace platform::detail
