// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the window behind a handle. One per widget the layer creates,
// owned by that widget; it keeps the window's id, style, text and icons,
// delivers its messages to the attached window object, and detaches that
// object when the widget goes. Its widget's events become messages in
// window_events.h; what it does with a message nobody handles is in
// default_processing.h.
#pragma once

#include <QObject>
#include <QWidget>
#include <string>

#include "platform/cwnd.h"

namespace platform::detail {

enum class WindowKind {
  Dialog,
  PushButton,
  GroupBox,
  StaticText,
  StaticIcon,
  SingleLineEdit,
  MultiLineEdit,
  ListBox,
  ToolTip
};

class NativeWindow : public QObject {
  Q_OBJECT

 public:
  NativeWindow(QWidget* widget, WindowKind kind, int id, DWORD style, NativeWindow* parent);
  ~NativeWindow() override;

  static NativeWindow* Of(const QWidget* widget);

  QWidget* widget() const { return m_widget; }
  WindowKind kind() const { return m_kind; }
  int id() const { return m_id; }
  DWORD style() const { return m_style; }
  // A static control with SS_NOTIFY takes the mouse: it follows every move
  // and reports clicks.
  void SetStyle(DWORD style);
  NativeWindow* parentWindow() const { return m_parent; }
  NativeWindow* FindChild(int id) const;

  CWnd* attached() const { return m_attached; }
  void Attach(CWnd* window) { m_attached = window; }

  // The window's text exactly as last set or typed; shown by the widget.
  // Setting an edit's text raises EN_CHANGE unless it is the template's.
  const std::string& text() const { return m_text; }
  void SetText(const std::string& text, bool notify = true);
  // The user changed an edit's text.
  void TextChangedByUser(const QString& shown);
  void SetAccessibleNameFixed(bool fixed) { m_fixedAccessibleName = fixed; }

  // Delivers a message to the attached object's WindowProc, else to the
  // default processing.
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // A control tells its parent dialog: WM_COMMAND with its id and the code.
  void Notify(UINT code);

  HICON icon(WPARAM which) const { return which == ICON_BIG ? m_bigIcon : m_smallIcon; }
  HICON SetIcon(WPARAM which, HICON icon);

 private:
  void ShowText();

  QWidget* m_widget;
  WindowKind m_kind;
  int m_id;
  DWORD m_style;
  NativeWindow* m_parent;
  CWnd* m_attached = nullptr;
  std::string m_text;
  bool m_settingText = false;
  bool m_fixedAccessibleName = false;
  HICON m_bigIcon = nullptr;
  HICON m_smallIcon = nullptr;
};

}  // namespace platform::detail
