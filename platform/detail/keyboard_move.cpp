// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/keyboard_move.h"

#include <QKeyEvent>

namespace platform::detail {

namespace {

constexpr int kStep = 8;  // pixels an arrow key moves the window
constexpr const char* kName = "KeyboardMove";

}  // namespace

void KeyboardMove::Start(QWidget* window) {
  // Found by name: the class has no meta-object of its own for a cast.
  if (window->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly) == nullptr) {
    new KeyboardMove(window);
  }
}

KeyboardMove::KeyboardMove(QWidget* window) : QObject(window), m_window(window), m_start(window->pos()) {
  setObjectName(QLatin1String(kName));
  window->installEventFilter(this);
  window->grabKeyboard();
}

void KeyboardMove::End(bool keep) {
  m_window->removeEventFilter(this);
  m_window->releaseKeyboard();
  if (!keep) m_window->move(m_start);
  deleteLater();
}

bool KeyboardMove::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    End(true);
    return false;
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
    return QObject::eventFilter(watched, event);
  }
  // Every key belongs to the move while it lasts.
  if (event->type() == QEvent::KeyRelease) return true;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
      m_window->move(m_window->pos() + QPoint(-kStep, 0));
      break;
    case Qt::Key_Right:
      m_window->move(m_window->pos() + QPoint(kStep, 0));
      break;
    case Qt::Key_Up:
      m_window->move(m_window->pos() + QPoint(0, -kStep));
      break;
    case Qt::Key_Down:
      m_window->move(m_window->pos() + QPoint(0, kStep));
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      End(true);
      break;
    case Qt::Key_Escape:
      End(false);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace platform::detail
