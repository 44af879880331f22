// The system menu's "About Resonax..." entry and the system commands.
#include "app/about_box.h"
#include "form/response_form.h"
#include "platform/menu.h"
#include "res/resource.h"

// The entry's id keeps clear of the bits and the range the system's own
// commands use.
static_assert((IDM_ABOUT & 0xFFF0) == IDM_ABOUT && IDM_ABOUT < 0xF000);

void CResponseForm::AppendAboutMenuEntry() {
  CMenu* pSysMenu = GetSystemMenu(FALSE);
  if (pSysMenu == nullptr) return;
  CString strAboutMenu;
  strAboutMenu.LoadString(IDS_ABOUT_MENU);
  if (!strAboutMenu.IsEmpty()) {
    pSysMenu->AppendMenu(MF_SEPARATOR);
    pSysMenu->AppendMenu(MF_STRING, IDM_ABOUT, strAboutMenu.c_str());
  }
}

void CResponseForm::OnSysCommand(UINT nID, LPARAM) {
  // The low four bits are the system's own.
  if ((nID & 0xFFF0) == IDM_ABOUT) {
    CAboutBox dlgAbout;
    dlgAbout.DoModal();
  } else {
    Default();
  }
}
