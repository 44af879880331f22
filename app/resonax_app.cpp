// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/resonax_app.h"

#include "form/response_form.h"

// The one application object, built before the entry runs.
CResonaxApp theApp;

CResonaxApp::CResonaxApp() : CWinApp(nullptr) {}

// clang-format off
BEGIN_MESSAGE_MAP(CResonaxApp, CWinApp)
  on::Command(ID_HELP, &CResonaxApp::OnHelp),  // CWinApp::OnHelp
END_MESSAGE_MAP()
// clang-format on

// The whole life of the program is the main form's modal run; returning
// FALSE ends the process instead of entering a message loop.
BOOL CResonaxApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControls();

  CResponseForm form;
  m_pMainWnd = &form;
  form.DoModal();
  return FALSE;
}
