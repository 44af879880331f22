// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the window of a tooltip control. It is never shown itself; the
// tip is the toolkit's tooltip, shown once the pointer has rested on a tool
// for the initial delay and hidden when it moves off, clicks or leaves.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/cwnd.h"

namespace platform::detail {

class ToolTipWindow : public QWidget {
 public:
  // Time the pointer rests before the tip shows, as the system's default.
  static constexpr int kInitialDelayMs = 500;

  explicit ToolTipWindow(QWidget* owner);

  void AddTool(QWidget* window, UINT id, const QString& text, const QRect& rect);
  void UpdateTipText(QWidget* window, UINT id, const QString& text);
  // A mouse message for one of the windows: starts, keeps or ends the wait.
  void Relay(const MSG& message);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Tool {
    QPointer<QWidget> window;
    UINT id;
    QString text;
    QRect rect;
  };
  Tool* ToolAt(QWidget* window, const QPoint& at);
  void Show();

  std::vector<Tool> m_tools;
  QTimer m_wait;
  Tool* m_pending = nullptr;
  QPoint m_restingAt;
};

}  // namespace platform::detail
