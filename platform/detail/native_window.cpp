// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/native_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/cwinapp.h"
#include "platform/detail/control_widgets.h"
#include "platform/detail/default_processing.h"
#include "platform/detail/icon_image.h"
#include "platform/detail/code_page_text.h"
#include "platform/detail/window_events.h"

namespace platform::detail {

// Ties a widget to an id, a style, a text and the attached window object. The constructor makes
// this object a child of the widget, which is how Of finds it again, and starts the WindowEvents
// that feeds it. Messages go through Send to the attached object or the default processing, and a
// control's Notify ends in its parent's Send. Text runs both ways through m_text: SetText pushes
// it to the widget, TextChangedByUser stores what the widget shows, and m_settingText keeps the
// first from setting off the second.
NativeWindow::NativeWindow(QWidget* widget, WindowKind kind, int id, DWORD style, NativeWindow* parent)
    : QObject(widget), m_widget(widget), m_kind(kind), m_id(id), m_style(style), m_parent(parent) {
  new WindowEvents(this);
}

NativeWindow::~NativeWindow() {
  if (m_attached == nullptr) return;
  // The application's main window pointer is cleared first if it names the attached object, whose
  // native window is going away.
  if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == m_attached) {
    app->m_pMainWnd = nullptr;
  }
  // The attached object is not deleted here, only left without a handle.
  m_attached->m_hWnd = nullptr;
}

NativeWindow* NativeWindow::Of(const QWidget* widget) {
  return widget == nullptr ? nullptr : widget->findChild<NativeWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

NativeWindow* NativeWindow::FindChild(int id) const {
  // The search descends through all levels of widgets, so m_parent decides which windows are
  // direct children.
  for (NativeWindow* child : m_widget->findChildren<NativeWindow*>()) {
    if (child != this && child->m_parent == this && child->m_id == id) return child;
  }
  return nullptr;
}

void NativeWindow::SetStyle(DWORD style) {
  m_style = style;
  // Without tracking, the toolkit reports mouse moves only while a button is held down.
  if (m_kind == WindowKind::StaticText) m_widget->setMouseTracking((style & SS_NOTIFY) != 0);
}

void NativeWindow::SetText(const std::string& text, bool notify) {
  m_text = text;
  m_settingText = true;
  ShowText();
  m_settingText = false;
  // An edit reports every change of its text, a programmatic one included.
  if (notify && (m_kind == WindowKind::SingleLineEdit || m_kind == WindowKind::MultiLineEdit)) {
    Notify(EN_CHANGE);
  }
}

void NativeWindow::ShowText() {
  const QString shown = ToQString(m_text);
  switch (m_kind) {
    case WindowKind::Dialog:
      m_widget->setWindowTitle(shown);
      break;
    case WindowKind::PushButton:
      static_cast<QPushButton*>(m_widget)->setText(shown);
      break;
    case WindowKind::GroupBox:
      static_cast<GroupFrameWidget*>(m_widget)->SetCaption(shown);
      break;
    case WindowKind::StaticText:
      static_cast<QLabel*>(m_widget)->setText(shown);
      break;
    case WindowKind::SingleLineEdit:
      static_cast<QLineEdit*>(m_widget)->setText(shown);
      break;
    case WindowKind::MultiLineEdit: {
      QString lines = shown;
      // The widget separates lines by \n alone: "a\r\nb" is shown as "a\nb", and TextChangedByUser
      // puts the \r back.
      lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      static_cast<QPlainTextEdit*>(m_widget)->setPlainText(lines);
      break;
    }
    case WindowKind::StaticIcon:  // its caption names the icon it shows
    case WindowKind::ListBox:
    case WindowKind::ToolTip:
      break;
  }
  if (!m_fixedAccessibleName && m_kind != WindowKind::Dialog) m_widget->setAccessibleName(shown);
}

void NativeWindow::TextChangedByUser(const QString& shown) {
  if (m_settingText) return;
  QString text = shown;
  if (m_kind == WindowKind::MultiLineEdit) text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  m_text = FromQString(text);
  Notify(EN_CHANGE);
}

LRESULT NativeWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_attached != nullptr) return m_attached->WindowProc(message, wParam, lParam);
  return DefaultProcessing(this, message, wParam, lParam);
}

void NativeWindow::Notify(UINT code) {
  if (m_parent == nullptr) return;
  // The id goes in the low word and the code in the high one: id 5 with EN_CHANGE (0x0300) gives
  // 0x03000005.
  m_parent->Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_id), static_cast<WORD>(code)),
                 reinterpret_cast<LPARAM>(this));
}

HICON NativeWindow::SetIcon(WPARAM which, HICON icon) {
  // Any value other than ICON_BIG selects the small icon.
  HICON& slot = which == ICON_BIG ? m_bigIcon : m_smallIcon;
  HICON previous = slot;
  slot = icon;
  m_widget->setWindowIcon(ToWindowIcon(m_bigIcon, m_smallIcon));
  return previous;
}

}  // namespace platform::detail
