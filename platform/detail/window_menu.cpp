// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/window_menu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QShortcut>

#include "platform/detail/code_page_text.h"
#include "platform/detail/native_window.h"

namespace platform::detail {

namespace {

// The platform's entries, in the order of the window system's own menu. A
// window with neither a box nor a sizing border (a plain dialog) keeps only
// those marked.
struct PlatformEntry {
  UINT command;
  const char* text;
  bool inEveryMenu;
};
constexpr PlatformEntry kPlatformEntries[] = {
    {SC_RESTORE, "&Restore", false},    {SC_MOVE, "&Move", true},          {SC_SIZE, "&Size", false},
    {SC_MINIMIZE, "Mi&nimize", false},  {SC_MAXIMIZE, "Ma&ximize", false}, {0, nullptr, false},
    {SC_CLOSE, "&Close\tAlt+F4", true},
};

}  // namespace

WindowMenu::WindowMenu(QWidget* dialog, DWORD style) : QObject(dialog), m_dialog(dialog), m_style(style) {
  setObjectName(QStringLiteral("WindowMenu"));
  Revert();
  dialog->installEventFilter(this);
  // Shift+F10 is a context-menu request to the focus: an edit shows its own
  // menu, other controls pass it on to the dialog (eventFilter).
  auto* shortcut = new QShortcut(QKeySequence(Qt::AltModifier | Qt::Key_Space), dialog);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, [this] { Open(m_dialog->mapToGlobal(QPoint(0, 0)), false); });
}

WindowMenu* WindowMenu::Of(const QWidget* dialog) {
  return dialog == nullptr ? nullptr
                           : dialog->findChild<WindowMenu*>(QStringLiteral("WindowMenu"), Qt::FindDirectChildrenOnly);
}

void WindowMenu::Revert() {
  m_menu.RemoveAll();
  const bool everyEntry = m_style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME);
  for (const PlatformEntry& entry : kPlatformEntries) {
    if (!everyEntry && !entry.inEveryMenu) continue;
    if (entry.text == nullptr) {
      m_menu.AppendMenu(MF_SEPARATOR);
    } else {
      m_menu.AppendMenu(MF_STRING, entry.command, entry.text);
    }
  }
  UpdateStates();
}

void WindowMenu::UpdateStates() {
  const bool minimized = m_dialog->isMinimized();
  const bool maximized = m_dialog->isMaximized();
  const bool sizable = m_style & WS_THICKFRAME;
  const auto enable = [this](UINT command, bool enabled) {
    m_menu.EnableMenuItem(command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  };
  enable(SC_RESTORE, minimized || maximized);
  enable(SC_MOVE, !maximized);
  enable(SC_SIZE, sizable && !minimized && !maximized);
  enable(SC_MINIMIZE, (m_style & WS_MINIMIZEBOX) && !minimized);
  enable(SC_MAXIMIZE, (m_style & WS_MAXIMIZEBOX) && !maximized);
  enable(SC_CLOSE, true);
}

void WindowMenu::Open(const QPoint& at, bool byMouse) {
  UpdateStates();
  QMenu popup(m_dialog);
  popup.setObjectName(QStringLiteral("SystemMenu"));
  for (int position = 0; position < m_menu.GetMenuItemCount(); ++position) {
    const UINT state = m_menu.GetMenuState(static_cast<UINT>(position), MF_BYPOSITION);
    if (state & MF_SEPARATOR) {
      popup.addSeparator();
      continue;
    }
    CString text;
    m_menu.GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
    QAction* action = popup.addAction(ToQString(text));
    action->setData(m_menu.GetMenuItemID(position));
    action->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
    if (m_menu.GetMenuItemID(position) == SC_CLOSE) popup.setDefaultAction(action);  // shown in bold
  }
  const QPointer<QWidget> dialog = m_dialog;
  QAction* chosen = popup.exec(at);
  if (chosen == nullptr || dialog == nullptr) return;
  const UINT command = chosen->data().toUInt();
  // As the window system does: a choice made with the mouse carries the
  // pointer's screen position.
  const QPoint pointer = QCursor::pos();
  const LPARAM where = byMouse ? MAKELPARAM(pointer.x(), pointer.y()) : 0;
  if (NativeWindow* window = NativeWindow::Of(dialog)) window->Send(WM_SYSCOMMAND, command, where);
}

bool WindowMenu::IsFace(const QPoint& at) const {
  QWidget* child = m_dialog->childAt(at);
  while (child != nullptr && child->parentWidget() != m_dialog) child = child->parentWidget();
  if (child == nullptr) return true;
  // Statics that do not report clicks are part of the face, as group boxes are.
  const NativeWindow* window = NativeWindow::Of(child);
  if (window == nullptr) return false;
  const bool plainStatic = (window->kind() == WindowKind::StaticText || window->kind() == WindowKind::StaticIcon) &&
                           !(window->style() & SS_NOTIFY);
  return plainStatic || window->kind() == WindowKind::GroupBox;
}

bool WindowMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_dialog || event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
  auto* request = static_cast<QContextMenuEvent*>(event);
  const bool byMouse = request->reason() == QContextMenuEvent::Mouse;
  if (byMouse && !IsFace(request->pos())) return false;
  request->accept();
  Open(byMouse ? request->globalPos() : m_dialog->mapToGlobal(QPoint(0, 0)), byMouse);
  return true;
}

}  // namespace platform::detail
