// How the link label draws its caption and fits its window to it.
#include "contact/link_label.h"

// Supplies the link's look when the control asks for its colours, and shrinks or grows its window
// around the caption. The two methods do not call each other: OnLinkColor prepares the device
// context and creates the underlined font on first need, while FitToText measures the caption and
// moves the window, unless m_fitToText is off.
HBRUSH CLinkLabel::OnLinkColor(CDC* dc, UINT) {
  dc->SetTextColor(m_wasVisited ? m_visitedColor : m_unvisitedColor);
  if (m_drawUnderlined) {
    if (m_underlineFont.m_hObject == nullptr) {
      LOGFONT description;
      const auto font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
      if (GetObject(font, sizeof(LOGFONT), &description) == sizeof(LOGFONT)) {
        description.lfUnderline = 1;
        m_underlineFont.CreateFontIndirect(&description);
      }
    }
    dc->SelectObject(&m_underlineFont);
  }
  dc->SetBkMode(TRANSPARENT);
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

void CLinkLabel::FitToText() {
  if (!m_fitToText) return;

  CRect rect;
  GetWindowRect(&rect);
  if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);

  CString caption;
  GetWindowText(caption);

  // The context's own font, not the caption's: no font is selected.
  SIZE extent;
  CDC* dc = GetDC();
  dc->GetTextExtentPoint32(caption.c_str(), caption.GetLength(), &extent);
  ReleaseDC(dc);

  const DWORD style = GetStyle();
  if (style & SS_CENTERIMAGE) {
    // A caption taller than the window makes d negative and the window grows both ways: height 10
    // with text height 14 gives d = -2.
    const int d = (rect.Height() - extent.cy) / 2;
    rect.top += d;
    rect.bottom -= d;
  } else {
    rect.bottom = rect.top + extent.cy;
  }
  if (style & SS_CENTER) {
    // Integer division can leave one spare pixel: width 101 with text width 60 gives d = 20 and a
    // final width of 61.
    const int d = (rect.Width() - extent.cx) / 2;
    rect.left += d;
    rect.right -= d;
  } else if (style & SS_RIGHT) {
    rect.left = rect.right - extent.cx;
  } else {
    rect.right = rect.left + extent.cx;
  }

  SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER);
}
