// SPDX-License-Identifier: GPL-3.0-or-later
// The control objects a dialog binds to its template controls with DDX_Control.
#pragma once

#include "platform/cwnd.h"

class CEdit : public CWnd {};

class CButton : public CWnd {};

class CStatic : public CWnd {};

class CListBox : public CWnd {
 public:
  void ResetContent();                           // LB_RESETCONTENT
  int InsertString(int index, LPCTSTR text);     // LB_INSERTSTRING; -1 appends; never sorts
  int SetCurSel(int index);                      // LB_SETCURSEL; raises no LBN_SELCHANGE
  int GetCurSel() const;                         // LB_GETCURSEL; LB_ERR when none
  int GetCount() const;                          // LB_GETCOUNT
  void GetText(int index, CString& text) const;  // LB_GETTEXT
};
