// The About window: the program's icon, name and version, a legal notice and
// "OK", on template IDD_ABOUT_BOX. It has no behaviour beyond closing: OK and
// Enter give IDOK, Escape and the close box IDCANCEL.
#pragma once

#include "platform/cdialog.h"

class CAboutBox : public CDialog {
 public:
  CAboutBox();

 protected:
  const MessageMap* GetMessageMap() const override;
  static const MessageMap* GetThisMessageMap();
  void DoDataExchange(CDataExchange* pDX) override;
};
