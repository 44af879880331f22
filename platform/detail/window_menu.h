// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the window menu of a dialog with WS_SYSMENU. Linux window
// managers keep their title-bar menus to themselves, so the layer opens this
// one itself: on a right click on the dialog's face (outside its controls),
// and on Alt+Space and Shift+F10 where the window manager lets them through.
// The chosen entry goes to the window as WM_SYSCOMMAND with its id.
#pragma once

#include <QObject>
#include <QPoint>
#include <QWidget>

#include "platform/menu.h"

namespace platform::detail {

class WindowMenu : public QObject {
 public:
  // Made with the dialog (a child of it) when its style has WS_SYSMENU.
  WindowMenu(QWidget* dialog, DWORD style);

  static WindowMenu* Of(const QWidget* dialog);

  CMenu& menu() { return m_menu; }
  // The platform's own entries only, as the window was made with.
  void Revert();
  // Shows the menu at the global position, the platform's entries enabled
  // as the style and the window's state allow, and sends the chosen entry.
  void Open(const QPoint& at, bool byMouse);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateStates();
  bool IsFace(const QPoint& at) const;

  QWidget* m_dialog;
  DWORD m_style;
  CMenu m_menu;
};

}  // namespace platform::detail
