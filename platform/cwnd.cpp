// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cwnd.h"

#include "platform/detail/default_processing.h"
#include "platform/detail/native_window.h"
#include "platform/detail/window_menu.h"

using platform::detail::DefaultProcessing;

// Joins a window object to its native window and sends each message through the object's map.
// WindowProc offers a message to OnWndMsg and falls back to DefWindowProc; commands pass through
// OnCommand to OnCmdMsg. Control notifications and static colour queries are first offered to the
// control's own object by OnChildNotify. Object and window point at each other, so the destructor
// clears the window's side before the object goes.
CWnd::~CWnd() {
  if (m_hWnd != nullptr) m_hWnd->Attach(nullptr);
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  // The tie is one to one: neither an attached object nor a window that already has an object can
  // be joined again.
  if (hWnd == nullptr || m_hWnd != nullptr || hWnd->attached() != nullptr) return FALSE;
  m_hWnd = hWnd;
  hWnd->Attach(this);
  // Called last, so an override can already use the window.
  PreSubclassWindow();
  return TRUE;
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::ShowWindow(int nCmdShow) {
  if (m_hWnd == nullptr) return FALSE;
  QWidget* widget = m_hWnd->widget();
  // isHidden tells the control's own state: a shown control counts as visible even while its
  // dialog is not on screen yet.
  const BOOL wasVisible = !widget->isHidden();
  widget->setVisible(nCmdShow != SW_HIDE);
  return wasVisible;
}

void CWnd::SetWindowText(LPCTSTR text) {
  if (m_hWnd != nullptr) m_hWnd->SetText(text != nullptr ? text : "");
}

void CWnd::GetWindowText(CString& text) const { text = m_hWnd != nullptr ? m_hWnd->text() : std::string(); }

DWORD CWnd::GetStyle() const {
  if (m_hWnd == nullptr) return 0;
  // The visible bit comes from the widget at the time of the call, not from the stored style.
  return (m_hWnd->style() & ~WS_VISIBLE) | (m_hWnd->widget()->isHidden() ? 0 : WS_VISIBLE);
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  return reinterpret_cast<HICON>(
      SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

BOOL CWnd::IsIconic() const { return m_hWnd != nullptr && m_hWnd->widget()->isMinimized(); }

void CWnd::GetClientRect(LPRECT rect) const {
  const QSize size = m_hWnd != nullptr ? m_hWnd->widget()->size() : QSize(0, 0);
  *rect = RECT{0, 0, size.width(), size.height()};
}

CMenu* CWnd::GetSystemMenu(BOOL revert) const {
  platform::detail::WindowMenu* menu = m_hWnd != nullptr ? platform::detail::WindowMenu::Of(m_hWnd->widget()) : nullptr;
  if (menu == nullptr) return nullptr;
  if (revert) {
    menu->Revert();
    return nullptr;
  }
  return &menu->menu();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A handler may send this same object another message. Saving the outer one and putting it back
  // lets Default, called after such a nested send, still process the right message.
  const MSG outer = m_currentMessage;
  m_currentMessage = MSG{m_hWnd, message, wParam, lParam};
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  m_currentMessage = outer;
  return result;
}

LRESULT CWnd::Default() {
  // Uses the parameters as they arrived, so a handler's changes to its own copies have no effect
  // here.
  return DefWindowProc(m_currentMessage.message, m_currentMessage.wParam, m_currentMessage.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_hWnd != nullptr ? DefaultProcessing(m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Commands leave here whether handled or not, and are never looked up as message entries.
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 0;
    return TRUE;
  }
  // A control's colour query goes first to the control's own object.
  if (message == WM_CTLCOLORSTATIC) {
    CWnd* child = reinterpret_cast<HWND>(lParam) != nullptr ? reinterpret_cast<HWND>(lParam)->attached() : nullptr;
    // If the control's object has no entry for it, the query goes on to this window's map below.
    if (child != nullptr && child != this && child->OnChildNotify(message, wParam, lParam, result)) return TRUE;
  }
  const MessageMapEntry* entry = FindMessageEntry(GetMessageMap(), MapEntryKind::Message, message, 0, 0);
  if (entry == nullptr) return FALSE;
  *result = CallHandler(*entry, wParam, lParam);
  return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A control's notification goes first to the control's own object.
  if (auto* control = reinterpret_cast<HWND>(lParam); control != nullptr) {
    CWnd* child = control->attached();
    LRESULT result = 0;
    if (child != nullptr && child != this && child->OnChildNotify(WM_COMMAND, wParam, lParam, &result)) {
      return TRUE;
    }
  }
  // The low word is the control or menu id and the high word the notification code: 0x00000001 is
  // id 1 with code 0, a click on OK.
  return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
  if (message == WM_CTLCOLORSTATIC) {
    // The reflected query is filed under WM_CTLCOLOR, not under the message that arrived; the
    // handler gets the device context from wParam and the control type as lParam.
    const MessageMapEntry* entry = FindMessageEntry(GetMessageMap(), MapEntryKind::ReflectedMessage, WM_CTLCOLOR, 0, 0);
    if (entry == nullptr) return FALSE;
    *result = CallHandler(*entry, wParam, CTLCOLOR_STATIC);
    return TRUE;
  }
  // Matched by notification code alone: the id is passed as 0, since the control's own map need
  // not know its id.
  const MessageMapEntry* entry =
      FindMessageEntry(GetMessageMap(), MapEntryKind::ReflectedCommand, message, HIWORD(wParam), 0);
  if (entry == nullptr) return FALSE;
  *result = CallHandler(*entry, 0, 0);
  return TRUE;
}
