// SPDX-License-Identifier: GPL-3.0-or-later
// CLinkLabel: a static text control of a dialog template turned into a
// hyperlink. It draws its caption underlined in the link colour (another
// once the link has been opened) on a transparent background, fits its
// window to its caption, shows the hand pointer and a tooltip with its
// target, and opens the target on a click.
#pragma once

#include "platform/cdc.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/tooltip.h"

class CLinkLabel : public CStatic {
 public:
  CLinkLabel();
  ~CLinkLabel() override;

  // Used only while the label is attached to its window.
  void SetTarget(CString target);
  void SetTextColors(COLORREF unvisited, COLORREF visited);
  void MarkVisited(BOOL visited);
  void EnableUnderline(BOOL underlined);
  void SetFitToText(BOOL fit);

  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void PreSubclassWindow() override;

  // Opens the target (contact/launch.h); a failure is reported and leaves
  // the label unvisited.
  void OnLinkClick();
  HBRUSH OnLinkColor(CDC* dc, UINT controlType);
  BOOL OnLinkCursor(CWnd* window, UINT hitTest, UINT mouseMessage);
  DECLARE_MESSAGE_MAP()

 private:
  // Resizes and places the window around its caption, as its style aligns it.
  void FitToText();
  // Repaints the whole label, background erased.
  void Repaint();

  COLORREF m_unvisitedColor;
  COLORREF m_visitedColor;
  BOOL m_wasVisited;
  BOOL m_drawUnderlined;
  BOOL m_fitToText;
  CString m_target;
  CFont m_underlineFont;
  HCURSOR m_handCursor;
  CToolTipCtrl m_tip;
};
