// SPDX-License-Identifier: GPL-3.0-or-later
// The tooltip control: a small pop-up that shows a tool's text while the
// pointer rests on the tool.
#pragma once

#include "platform/cwnd.h"
#include "platform/rect.h"

// The mouse messages for the tools are handed to the tooltip with this
// message; the second parameter is the address of the MSG.
inline constexpr UINT TTM_RELAYEVENT = 0x0400 + 7;

class CToolTipCtrl : public CWnd {
 public:
  CToolTipCtrl() = default;
  // Destroys the tooltip window if it still exists.
  ~CToolTipCtrl() override;

  // Creates the tooltip window for tools of parent; as a pop-up it belongs
  // to parent's top-level window and ends with it.
  BOOL Create(CWnd* parent, DWORD style = 0);
  // A tool: the rectangle (client coordinates of window) where the tip
  // shows text.
  BOOL AddTool(CWnd* window, LPCTSTR text, const RECT* rect, UINT toolId);
  void UpdateTipText(LPCTSTR text, CWnd* window, UINT toolId);

 protected:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
