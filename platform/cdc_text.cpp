// SPDX-License-Identifier: GPL-3.0-or-later
// Text state and measurement of device contexts.
#include "platform/cdc.h"

#include <QFontMetrics>

#include "platform/detail/code_page_text.h"
#include "platform/detail/device_context.h"
#include "platform/detail/gdi_object.h"
#include "platform/detail/native_window.h"

using platform::detail::DeviceContext;

// Keeps a context's text colour, background mode and font as plain members; each setter returns
// the value it replaces, so a caller can put it back later. Measuring uses the selected font, or
// the system font while none is selected.
COLORREF CDC::SetTextColor(COLORREF colour) {
  const COLORREF previous = m_textColor;
  m_textColor = colour;
  return previous;
}

int CDC::SetBkMode(int mode) {
  const int previous = m_bkMode;
  m_bkMode = mode;
  return previous;
}

HFONT CDC::SelectObject(CFont* font) {
  const HFONT previous = GetCurrentFont();
  // A null or empty font object leaves the selection as it was.
  if (font != nullptr && font->m_hObject != nullptr) m_font = font->m_hObject;
  return previous;
}

BOOL CDC::GetTextExtentPoint32(LPCTSTR text, int length, SIZE* size) const {
  // Zero length is accepted: the width is then 0, but the height is still the font's line height.
  if (size == nullptr || length < 0) return FALSE;
  const QFontMetrics metrics(
      platform::detail::ToQFont((m_font != nullptr ? m_font : platform::detail::SystemFont())->font));
  const QString shown = platform::detail::ToQString(text != nullptr ? text : "", length);
  *size = SIZE{metrics.horizontalAdvance(shown), metrics.height()};
  return TRUE;
}
