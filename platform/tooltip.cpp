// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tooltip.h"

#include "platform/detail/code_page_text.h"
#include "platform/detail/native_window.h"
#include "platform/detail/tooltip_window.h"

using platform::detail::NativeWindow;
using platform::detail::ToolTipWindow;
using platform::detail::ToQString;

namespace {

// Passes the tooltip control's calls on to the ToolTipWindow widget behind m_hWnd. Create has to
// succeed first: without a window AddTool returns FALSE, UpdateTipText does nothing and a relayed
// message is dropped. The cast is unchecked and relies on Create having put a ToolTipWindow there.
// A tool is named by its window's widget together with its id, in AddTool as in UpdateTipText.
ToolTipWindow* TipOf(HWND hWnd) { return hWnd != nullptr ? static_cast<ToolTipWindow*>(hWnd->widget()) : nullptr; }

// A RECT's right and bottom lie just outside it, while QRect takes the last pixel inside: left 10
// and right 30 give columns 10 to 29, width 20.
QRect ToQRect(const RECT* rect) {
  return rect != nullptr ? QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)) : QRect();
}

}  // namespace

CToolTipCtrl::~CToolTipCtrl() {
  if (m_hWnd != nullptr) delete m_hWnd->widget();  // detaches this object
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  if (m_hWnd != nullptr || parent == nullptr || parent->m_hWnd == nullptr) return FALSE;
  auto* window = new ToolTipWindow(parent->m_hWnd->widget()->window());
  auto* native = new NativeWindow(window, platform::detail::WindowKind::ToolTip, 0, style, parent->m_hWnd);
  return SubclassWindow(native);
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCTSTR text, const RECT* rect, UINT toolId) {
  ToolTipWindow* tip = TipOf(m_hWnd);
  if (tip == nullptr || window == nullptr || window->m_hWnd == nullptr) return FALSE;
  QWidget* tool = window->m_hWnd->widget();
  // Without a rectangle the tool gets the widget's area as it is at this call.
  tip->AddTool(tool, toolId, ToQString(text != nullptr ? text : ""), rect != nullptr ? ToQRect(rect) : tool->rect());
  return TRUE;
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* window, UINT toolId) {
  ToolTipWindow* tip = TipOf(m_hWnd);
  if (tip == nullptr || window == nullptr || window->m_hWnd == nullptr) return;
  tip->UpdateTipText(window->m_hWnd->widget(), toolId, ToQString(text != nullptr ? text : ""));
}

BOOL CToolTipCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message != TTM_RELAYEVENT) return CWnd::OnWndMsg(message, wParam, lParam, result);
  // A zero address relays nothing, yet the message still counts as handled.
  if (ToolTipWindow* tip = TipOf(m_hWnd); tip != nullptr && lParam != 0)
    tip->Relay(*reinterpret_cast<const MSG*>(lParam));
  *result = 0;
  return TRUE;
}
