// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cdialog.h"

#include "platform/cwinapp.h"
#include "platform/detail/dialog_builder.h"
#include "platform/detail/focus_return.h"

using platform::detail::BuildDialog;
using platform::detail::DialogWindow;
using platform::detail::FirstTabStop;
using platform::detail::NativeWindow;

// Runs dialogs made from templates. DoModal builds the window, attaches this object to it and
// calls OnInitDialog, which binds the control objects by way of UpdateData, DoDataExchange and
// DDX_Control; the modal loop then runs until EndDialog stores a result. OK and Cancel arrive as
// commands through the message map, and a command the dialog does not handle climbs to its owner
// and then to the application.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control) {
  if (control.m_hWnd != nullptr || pDX->m_pDlgWnd->m_hWnd == nullptr) return;
  control.SubclassWindow(pDX->m_pDlgWnd->m_hWnd->FindChild(nIDC));
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

// clang-format off
BEGIN_MESSAGE_MAP(CDialog, CWnd)
  on::Command(IDOK, &CDialog::OnOK),
  on::Command(IDCANCEL, &CDialog::OnCancel),
END_MESSAGE_MAP()
// clang-format on

INT_PTR CDialog::DoModal() {
  const DialogTemplate* dialog = FindDialogTemplate(AfxGetResourceHandle(), static_cast<int>(m_nIDTemplate));
  // An object that is already attached to a window cannot be run again, so a nested call also
  // gives -1.
  if (dialog == nullptr || m_hWnd != nullptr) return -1;

  // Without a parent the application's main window owns the dialog.
  CWnd* owner = m_pParentWnd;
  // When this dialog is itself the main window it stays without an owner.
  if (owner == nullptr && AfxGetMainWnd() != this) owner = AfxGetMainWnd();
  QWidget* ownerWidget = owner != nullptr && owner->m_hWnd != nullptr ? owner->m_hWnd->widget()->window() : nullptr;

  const platform::detail::FocusReturn focusReturn;
  DialogWindow* window = BuildDialog(*dialog, ownerWidget);
  m_hWnd = NativeWindow::Of(window);
  m_hWnd->Attach(this);
  // Both fields are reset before OnInitDialog, because that may already call EndDialog.
  m_modalResult = -1;
  m_ended = false;
  if (OnInitDialog()) {
    if (QWidget* first = FirstTabStop(window)) first->setFocus(Qt::TabFocusReason);
  }
  // If OnInitDialog ended the dialog, done() has run before any loop existed; entering exec now
  // would show the dialog and wait for a second end.
  if (!m_ended) window->exec();
  const int result = m_modalResult;
  delete window;  // destroys every control and detaches their objects
  return result;
}

void CDialog::EndDialog(int result) {
  m_modalResult = result;
  m_ended = true;
  if (m_hWnd != nullptr) static_cast<DialogWindow*>(m_hWnd->widget())->done(result);
}

BOOL CDialog::UpdateData(BOOL) {
  CDataExchange exchange(this);
  DoDataExchange(&exchange);
  return TRUE;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCmdMsg(int id, UINT code) {
  if (CWnd::OnCmdMsg(id, code)) return TRUE;
  // Commands (not other notifications) that the dialog leaves go on to its
  // owner and then to the application.
  if (code != BN_CLICKED || static_cast<UINT>(id) >= 0xF000) return FALSE;
  CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
  // The main dialog has no parent and finds itself here; without the test against this it would
  // call itself without end.
  if (owner != nullptr && owner != this && owner->OnCmdMsg(id, code)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->OnCmdMsg(id, code);
}
