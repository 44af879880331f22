// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the move of a top-level window by the keyboard, carried out by the
// layer where no window manager does it. The window takes the keyboard; each
// arrow key moves it by a step, Enter or a click leaves it where it is,
// Escape puts it back where it was.
#pragma once

#include <QObject>
#include <QPoint>
#include <QWidget>

namespace platform::detail {

class KeyboardMove : public QObject {
 public:
  // Nothing happens while a move of the window is under way already.
  static void Start(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit KeyboardMove(QWidget* window);
  void End(bool keep);

  QWidget* m_window;
  QPoint m_start;
};

}  // namespace platform::detail
