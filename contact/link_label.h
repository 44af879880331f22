// CLinkLabel: a static text control of a dialog template turned into a
// hyperlink. It draws its caption underlined in the link colour (another
// once the link has been opened) on a transparent background, fits its
// window to its caption, shows the hand pointer and a tooltip with its
// target, and opens the target on a click.
#pragma once

#include "platform/cdc.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/registry.h"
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

  // Resizes and places the window around its caption.
  void FitToText();

  BOOL PreTranslateMessage(MSG* msg) override;

  // Opening a target: the shell's open operation, else the command
  // registered for web pages with the target appended. Returns the result
  // code of the last launch tried: above 32 when the target was opened.
  static int OpenTarget(LPCTSTR target, int showCommand);
  // The default value of root\subKey into output (at most 259 characters
  // and the terminating zero); the registry's status, 0 for success, with
  // output untouched on failure.
  static LONG ReadClassDefault(HKEY root, LPCTSTR subKey, char* output);
  // Explains the failed opening in a message box worded after its code.
  static void ShowOpenError(int code);

 protected:
  const MessageMap* GetMessageMap() const override;
  static const MessageMap* GetThisMessageMap();
  void PreSubclassWindow() override;

  void OnLinkClick();
  HBRUSH OnLinkColor(CDC* dc, UINT controlType);
  BOOL OnLinkCursor(CWnd* window, UINT hitTest, UINT mouseMessage);

 private:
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
