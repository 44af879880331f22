// SPDX-License-Identifier: GPL-3.0-or-later
// A modal dialog made from a dialog template of the program's resources.
#pragma once

#include "platform/cwnd.h"

class CDataExchange {
 public:
  explicit CDataExchange(CWnd* dialog) : m_pDlgWnd(dialog) {}
  CWnd* m_pDlgWnd;
};

// Attaches the control object to the dialog's control with this id, unless it
// is attached already.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control);

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

  // Creates the window and its controls from the template, runs OnInitDialog,
  // runs the modal loop and returns the code given to EndDialog; -1 when the
  // template is missing.
  virtual INT_PTR DoModal();
  void EndDialog(int result);

  // Runs DoDataExchange. The dialogs here exchange controls only, which are
  // bound the same way in both directions.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  BOOL OnCmdMsg(int id, UINT code) override;

 protected:
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* pDX);
  virtual void OnOK();
  virtual void OnCancel();
  DECLARE_MESSAGE_MAP()

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;

 private:
  int m_modalResult = -1;
  bool m_ended = false;
};
