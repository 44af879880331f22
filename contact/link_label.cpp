// The link label's life: construction, the message map, the setters, the
// attach step, the tooltip relay and the pointer.
#include "contact/link_label.h"

#include "platform/cursor.h"
#include "res/resource.h"

namespace {

constexpr UINT kToolId = 1;

}  // namespace

CLinkLabel::CLinkLabel()
    : m_unvisitedColor(RGB(0, 0, 238)),
      m_visitedColor(RGB(85, 26, 139)),
      m_wasVisited(FALSE),
      m_drawUnderlined(TRUE),
      m_fitToText(TRUE),
      m_handCursor(nullptr) {}

CLinkLabel::~CLinkLabel() {
  if (m_underlineFont.m_hObject != nullptr) m_underlineFont.DeleteObject();
}

const MessageMap* CLinkLabel::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {
      on::Reflected(STN_CLICKED, &CLinkLabel::OnLinkClick),
      on::CtlColorReflect(&CLinkLabel::OnLinkColor),
      on::SetCursor(&CLinkLabel::OnLinkCursor),
  };
  static constexpr MessageMap map{&CWnd::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CLinkLabel::GetMessageMap() const { return GetThisMessageMap(); }

void CLinkLabel::SetTarget(CString target) {
  m_target = std::move(target);
  FitToText();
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
  SetWindowLong(GWL_STYLE, GetStyle() | SS_NOTIFY);

  CString caption;
  GetWindowText(caption);
  if (m_target.IsEmpty()) m_target = caption;
  if (caption.IsEmpty()) SetWindowText(m_target.c_str());

  FitToText();

  m_handCursor = LoadCursor(AfxFindResourceHandle(IDC_LINK_CURSOR, RT_GROUP_CURSOR), IDC_LINK_CURSOR);

  CRect client;
  GetClientRect(&client);
  m_tip.Create(this);
  m_tip.AddTool(this, m_target.c_str(), &client, kToolId);

  CStatic::PreSubclassWindow();
}

BOOL CLinkLabel::PreTranslateMessage(MSG* msg) {
  m_tip.SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
  return CStatic::PreTranslateMessage(msg);
}

BOOL CLinkLabel::OnLinkCursor(CWnd*, UINT, UINT) {
  ::SetCursor(m_handCursor);
  return TRUE;
}
