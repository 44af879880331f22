// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/tooltip_window.h"

#include <QEvent>
#include <QToolTip>

#include "platform/detail/native_window.h"

namespace platform::detail {

// Shows a tip after the pointer has rested on a tool. Relay finds the tool under the pointer and
// starts the single-shot timer, whose timeout calls Show. The tool waited for is kept in
// m_pending, a pointer into m_tools.
ToolTipWindow::ToolTipWindow(QWidget* owner) : QWidget(owner) {
  hide();
  setFocusPolicy(Qt::NoFocus);
  m_wait.setSingleShot(true);
  m_wait.setInterval(kInitialDelayMs);
  connect(&m_wait, &QTimer::timeout, this, [this] { Show(); });
}

void ToolTipWindow::AddTool(QWidget* window, UINT id, const QString& text, const QRect& rect) {
  // Growing the vector may move its elements and leave this pointer dangling; a timer still
  // running then finds null in Show and does nothing.
  m_pending = nullptr;
  m_tools.push_back(Tool{window, id, text, rect});
  window->installEventFilter(this);
}

void ToolTipWindow::UpdateTipText(QWidget* window, UINT id, const QString& text) {
  for (Tool& tool : m_tools) {
    if (tool.window == window && tool.id == id) tool.text = text;
  }
}

ToolTipWindow::Tool* ToolTipWindow::ToolAt(QWidget* window, const QPoint& at) {
  // Where rectangles overlap, the tool added first wins.
  for (Tool& tool : m_tools) {
    if (tool.window == window && tool.rect.contains(at)) return &tool;
  }
  return nullptr;
}

void ToolTipWindow::Relay(const MSG& message) {
  if (message.hwnd == nullptr) return;
  const QPoint at(GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam));
  Tool* tool = ToolAt(message.hwnd->widget(), at);
  if (message.message != WM_MOUSEMOVE || tool == nullptr) {
    // A click or a move off the tools ends the wait and the tip.
    m_wait.stop();
    m_pending = nullptr;
    QToolTip::hideText();
    return;
  }
  m_restingAt = at;
  // Until a tip is visible each move restarts the wait: moves at 0, 200 and 400 ms bring the tip
  // at 900 ms.
  if (tool != m_pending || !QToolTip::isVisible()) {
    m_pending = tool;
    m_wait.start();
  }
}

bool ToolTipWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Leave && m_pending != nullptr && m_pending->window == watched) {
    m_wait.stop();
    m_pending = nullptr;
  }
  return QWidget::eventFilter(watched, event);
}

void ToolTipWindow::Show() {
  // The guarded pointer turns null when the tool's widget is destroyed during the wait.
  if (m_pending == nullptr || m_pending->window == nullptr) return;
  QWidget* window = m_pending->window;
  QToolTip::showText(window->mapToGlobal(m_restingAt + QPoint(0, 20)), m_pending->text, window, m_pending->rect);
}

}  // namespace platform::detail
