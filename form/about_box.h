// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: the program's icon, name and version, a legal notice and
// "OK", on template IDD_ABOUT_BOX. It has no behaviour beyond closing, which
// CDialog's map gives it: OK and Enter give IDOK, Escape and the close box
// IDCANCEL.
#pragma once

#include "platform/cdialog.h"

class CAboutBox : public CDialog {
 public:
  CAboutBox();
};
