#include "app/about_box.h"

#include "res/resource.h"

CAboutBox::CAboutBox() : CDialog(IDD_ABOUT_BOX) {}

void CAboutBox::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

// Empty: every message goes to the dialog's own handling.
const MessageMap* CAboutBox::GetThisMessageMap() {
  static constexpr MessageMap map{&CDialog::GetThisMessageMap, {}};
  return &map;
}

const MessageMap* CAboutBox::GetMessageMap() const { return GetThisMessageMap(); }
