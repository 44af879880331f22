// SPDX-License-Identifier: GPL-3.0-or-later
#include "contact/link_label.h"

#include "contact/launch.h"
#include "platform/cursor.h"
#include "res/resource.h"

namespace {

// Turns a static control into a clickable link. Attaching it runs PreSubclassWindow, which settles
// caption and target, fits the window and creates the tooltip. After that, the parent's reflected
// messages drive it: colour requests choose the text colour and font, and clicks open the target
// and record the outcome in m_wasVisited, which the next repaint reads. The setters change this
// shared state and then repaint or refit, so they need an attached window.
constexpr UINT kToolId = 1;

}  // namespace

CLinkLabel::CLinkLabel()
    : m_unvisitedColor(RGB(0, 0, 238)),
      m_visitedColor(RGB(85, 26, 139)),
      m_wasVisited(FALSE),
      m_drawUnderlined(TRUE),
      m_fitToText(TRUE),
      m_handCursor(nullptr) {}

CLinkLabel::~CLinkLabel() = default;

// clang-format off
BEGIN_MESSAGE_MAP(CLinkLabel, CStatic)
  on::Reflected(STN_CLICKED, &CLinkLabel::OnLinkClick),
  on::CtlColorReflect(&CLinkLabel::OnLinkColor),
  on::SetCursor(&CLinkLabel::OnLinkCursor),
END_MESSAGE_MAP()
// clang-format on

void CLinkLabel::SetTarget(CString target) {
  m_target = std::move(target);
  FitToText();
  // Uses the tool id given to AddTool in PreSubclassWindow; with another id the tip would keep its
  // old text.
  m_tip.UpdateTipText(m_target.c_str(), this, kToolId);
}

void CLinkLabel::SetTextColors(COLORREF unvisited, COLORREF visited) {
  m_unvisitedColor = unvisited;
  m_visitedColor = visited;
  Repaint();
}

void CLinkLabel::MarkVisited(BOOL visited) {
  m_wasVisited = visited;
  Repaint();
}

void CLinkLabel::EnableUnderline(BOOL underlined) {
  m_drawUnderlined = underlined;
  Repaint();
}

void CLinkLabel::SetFitToText(BOOL fit) {
  m_fitToText = fit;
  FitToText();
}

void CLinkLabel::Repaint() { InvalidateRect(nullptr, TRUE); }

void CLinkLabel::PreSubclassWindow() {
  // Without SS_NOTIFY a static control sends its parent no STN_CLICKED, and OnLinkClick would not
  // run.
  SetWindowLong(GWL_STYLE, GetStyle() | SS_NOTIFY);

  CString caption;
  GetWindowText(caption);
  // Caption and target stand in for each other when one is empty, and a target set earlier is
  // kept. This comes before FitToText, which measures the window's text.
  if (m_target.IsEmpty()) m_target = caption;
  if (caption.IsEmpty()) SetWindowText(m_target.c_str());

  FitToText();

  m_handCursor = LoadCursor(AfxFindResourceHandle(IDC_LINK_CURSOR, RT_GROUP_CURSOR), IDC_LINK_CURSOR);

  // Read after the fit, so that the tooltip's area matches the resized window.
  CRect client;
  GetClientRect(&client);
  m_tip.Create(this);
  m_tip.AddTool(this, m_target.c_str(), &client, kToolId);

  CStatic::PreSubclassWindow();
}

BOOL CLinkLabel::PreTranslateMessage(MSG* msg) {
  // The tooltip learns of mouse movement from relayed messages, so each one is passed on before
  // normal handling.
  m_tip.SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
  return CStatic::PreTranslateMessage(msg);
}

BOOL CLinkLabel::OnLinkCursor(CWnd*, UINT, UINT) {
  ::SetCursor(m_handCursor);
  // TRUE ends the cursor handling; otherwise the default would put the arrow back.
  return TRUE;
}

void CLinkLabel::OnLinkClick() {
  // Repainted at once either way, so that a failed click shows the label
  // unvisited while its report is up.
  const int result = OpenTarget(m_target.c_str(), SW_SHOW);
  // Launch results above 32 mean success: 33 marks the link visited, while 31 leaves it unvisited
  // and is reported.
  MarkVisited(result > 32);
  if (result <= 32) ShowOpenError(result);
}

// The caption in the link colour, underlined when asked, on a transparent
// background.
HBRUSH CLinkLabel::OnLinkColor(CDC* dc, UINT) {
  dc->SetTextColor(m_wasVisited ? m_visitedColor : m_unvisitedColor);
  if (m_drawUnderlined) {
    // The underlined font is made once, at the first underlined paint, as a copy of the control's
    // font, and then reused.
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
  // The hollow brush paints nothing, so the parent's background shows behind the text.
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

void CLinkLabel::FitToText() {
  if (!m_fitToText) return;

  CRect rect;
  GetWindowRect(&rect);
  // SetWindowPos takes a child's position in its parent's client coordinates, not the screen ones
  // GetWindowRect gives.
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
    // Trims both edges equally: height 20 with text height 12 gives d = 4, leaving 12 centred.
    const int d = (rect.Height() - extent.cy) / 2;
    rect.top += d;
    rect.bottom -= d;
  } else {
    rect.bottom = rect.top + extent.cy;
  }
  if (style & SS_CENTER) {
    const int d = (rect.Width() - extent.cx) / 2;
    rect.left += d;
    rect.right -= d;
  } else if (style & SS_RIGHT) {
    // Right-aligned text keeps its right edge, so the left edge moves.
    rect.left = rect.right - extent.cx;
  } else {
    rect.right = rect.left + extent.cx;
  }

  SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER);
}
