// SPDX-License-Identifier: GPL-3.0-or-later
// Window geometry, style, repainting and device contexts.
#include "platform/cdc.h"
#include "platform/cwnd.h"
#include "platform/detail/native_window.h"

// Reads and changes a window's place, size and style through its widget, and hands out device
// contexts. Screen positions come from mapping the widget's own corner, so a title bar or frame is
// not included. While unattached the queries give empty or null results and the changes do
// nothing.
void CWnd::GetWindowRect(LPRECT rect) const {
  if (m_hWnd == nullptr) {
    *rect = RECT{};
    return;
  }
  const QWidget* widget = m_hWnd->widget();
  const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
  *rect = RECT{topLeft.x(), topLeft.y(), topLeft.x() + widget->width(), topLeft.y() + widget->height()};
}

void CWnd::ScreenToClient(LPRECT rect) const {
  if (m_hWnd == nullptr) return;
  // Only shifts the rectangle: with the origin at (100, 50), the point (130, 70) becomes (30, 20)
  // and the size stays.
  const QPoint origin = m_hWnd->widget()->mapToGlobal(QPoint(0, 0));
  *rect = RECT{rect->left - origin.x(), rect->top - origin.y(), rect->right - origin.x(), rect->bottom - origin.y()};
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT) {
  if (m_hWnd == nullptr) return FALSE;
  m_hWnd->widget()->setGeometry(x, y, cx, cy);
  return TRUE;
}

CWnd* CWnd::GetParent() const {
  if (m_hWnd == nullptr || m_hWnd->parentWindow() == nullptr) return nullptr;
  return m_hWnd->parentWindow()->attached();
}

LONG_PTR CWnd::SetWindowLong(int index, LONG_PTR value) {
  if (m_hWnd == nullptr || index != GWL_STYLE) return 0;
  // Must be read before SetStyle replaces it.
  const LONG_PTR previous = GetStyle();
  m_hWnd->SetStyle(static_cast<DWORD>(value));
  return previous;
}

void CWnd::InvalidateRect(const RECT*, BOOL) {
  // Only schedules the repaint, which the event loop carries out later.
  if (m_hWnd != nullptr) m_hWnd->widget()->update();
}

// The caller owns the context until ReleaseDC deletes it; each call needs its own release.
CDC* CWnd::GetDC() { return new CClientDC(this); }

int CWnd::ReleaseDC(CDC* dc) {
  delete dc;
  return 1;
}
