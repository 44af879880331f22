#include "platform/detail/native_window.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/cwinapp.h"
#include "platform/detail/control_widgets.h"
#include "platform/detail/device_context.h"
#include "platform/detail/gdi_object.h"
#include "platform/detail/icon_image.h"
#include "platform/detail/pointer.h"
#include "platform/detail/static_text_paint.h"
#include "platform/detail/system_commands.h"

namespace platform::detail {

QString ToQString(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQString(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

NativeWindow::NativeWindow(QWidget* widget, WindowKind kind, int id, DWORD style,
                           NativeWindow* parent)
    : QObject(widget), m_widget(widget), m_kind(kind), m_id(id), m_style(style), m_parent(parent) {
  widget->installEventFilter(this);
}

NativeWindow::~NativeWindow() {
  if (m_attached == nullptr) return;
  if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == m_attached) {
    app->m_pMainWnd = nullptr;
  }
  m_attached->m_hWnd = nullptr;
}

NativeWindow* NativeWindow::Of(const QWidget* widget) {
  return widget == nullptr ? nullptr
                           : widget->findChild<NativeWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

NativeWindow* NativeWindow::FindChild(int id) const {
  for (NativeWindow* child : m_widget->findChildren<NativeWindow*>()) {
    if (child != this && child->m_parent == this && child->m_id == id) return child;
  }
  return nullptr;
}

void NativeWindow::SetStyle(DWORD style) {
  m_style = style;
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
  m_parent->Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_id), static_cast<WORD>(code)),
                 reinterpret_cast<LPARAM>(this));
}

HICON NativeWindow::SetIcon(WPARAM which, HICON icon) {
  HICON& slot = which == ICON_BIG ? m_bigIcon : m_smallIcon;
  HICON previous = slot;
  slot = icon;
  m_widget->setWindowIcon(ToWindowIcon(m_bigIcon, m_smallIcon));
  return previous;
}

void NativeWindow::SetPointer(UINT mouseMessage) {
  SetPointerWindow(m_widget);
  Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(this), static_cast<LPARAM>(MAKEWPARAM(HTCLIENT, mouseMessage)));
}

bool NativeWindow::eventFilter(QObject* watched, QEvent* event) {
  UINT message = 0;
  switch (event->type()) {
    case QEvent::MouseMove: message = WM_MOUSEMOVE; break;
    case QEvent::MouseButtonPress: message = WM_LBUTTONDOWN; break;
    case QEvent::MouseButtonRelease: message = WM_LBUTTONUP; break;
    case QEvent::Enter:
      SetPointer(WM_MOUSEMOVE);
      return false;
    case QEvent::Paint:
      return m_kind == WindowKind::StaticText && PaintStaticText(this);
    default: return QObject::eventFilter(watched, event);
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (message != WM_MOUSEMOVE && mouse->button() != Qt::LeftButton) return false;
  const QPoint at = mouse->position().toPoint();
  // A control's message that the control left reaches the dialog again:
  // the walk below has already seen it.
  if (m_kind == WindowKind::Dialog && m_widget->childAt(at) != nullptr) return false;
  if (message != WM_LBUTTONUP) SetPointer(message);
  MSG msg{this, message, 0,
          static_cast<LPARAM>((static_cast<DWORD>(at.y() & 0xFFFF) << 16) | DWORD(at.x() & 0xFFFF))};
  // As the message loop does: the window the message is for, then its parents.
  for (NativeWindow* window = this; window != nullptr; window = window->m_parent) {
    if (window->m_attached != nullptr && window->m_attached->PreTranslateMessage(&msg)) return true;
  }
  // A static control that notifies reports a press as a click.
  if (message == WM_LBUTTONDOWN && m_kind == WindowKind::StaticText && (m_style & SS_NOTIFY)) {
    Notify(STN_CLICKED);
    return true;
  }
  return false;
}

LRESULT DefaultProcessing(NativeWindow* window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      return CarryOutSystemCommand(window, wParam);
    case WM_CLOSE:
      if (window->kind() == WindowKind::Dialog) {
        window->Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(window->FindChild(IDCANCEL)));
      }
      return 0;
    case WM_SETICON:
      return reinterpret_cast<LRESULT>(window->SetIcon(wParam, reinterpret_cast<HICON>(lParam)));
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(WindowFont(window->widget()));
    case WM_SETCURSOR:
      // The parent may choose the pointer for its child; else the arrow.
      if (window->parentWindow() != nullptr && window->parentWindow()->Send(WM_SETCURSOR, wParam, lParam)) return TRUE;
      if (window->parentWindow() == nullptr) ShowDefaultPointer(reinterpret_cast<NativeWindow*>(wParam)->widget());
      return FALSE;
    case WM_GETICON:
      return reinterpret_cast<LRESULT>(window->icon(wParam));
    case WM_ICONERASEBKGND:
      return EraseIconBackground(window, reinterpret_cast<HDC>(wParam));
    default:
      return 0;
  }
}

}  // namespace platform::detail
