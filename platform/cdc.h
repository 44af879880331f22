// SPDX-License-Identifier: GPL-3.0-or-later
// Device contexts: what the windows draw with.
#pragma once

#include "platform/cwnd.h"
#include "platform/gdi.h"
#include "platform/resource_types.h"

namespace platform::detail {
class DeviceContext;
}
// The handle of a device context, valid while its CDC lives.
using HDC = platform::detail::DeviceContext*;

class CDC {
 public:
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC();

  HDC m_hDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }

  // Draws the icon at its large size (SM_CXICON x SM_CYICON) with its top
  // left corner at (x, y); FALSE for a null icon.
  BOOL DrawIcon(int x, int y, HICON icon);

  // How text is drawn: its colour, whether its background is filled
  // (OPAQUE) or left as it is (TRANSPARENT), and its font. Each setter
  // returns what it replaces.
  COLORREF SetTextColor(COLORREF colour);
  COLORREF GetTextColor() const { return m_textColor; }
  int SetBkMode(int mode);
  int GetBkMode() const { return m_bkMode; }
  HFONT SelectObject(CFont* font);
  HFONT GetCurrentFont() const { return m_font; }
  // The width and height in pixels of the first length bytes of text in the
  // current font.
  BOOL GetTextExtentPoint32(LPCTSTR text, int length, SIZE* size) const;

 protected:
  // A context on the window (none: on nothing). It paints only while the
  // window is being painted; otherwise what is drawn goes nowhere.
  explicit CDC(HWND window);
  explicit CDC(CWnd* window);

 private:
  COLORREF m_textColor = RGB(0, 0, 0);
  int m_bkMode = OPAQUE;
  HFONT m_font = nullptr;  // the context's default font: the system font
};

// A device context of a window for measuring outside painting (GetDC).
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* window) : CDC(window) {}
};

// Painting in answer to WM_PAINT: begins on construction and ends on
// destruction. Outside a paint request there is nothing to paint, and what
// is drawn goes nowhere.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* window) : CDC(window) {}
};
