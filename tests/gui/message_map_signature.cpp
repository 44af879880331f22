// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled by the tests only: a map entry whose handler takes an argument
// that the notification does not carry is refused by the compiler.
#include "platform/cdialog.h"

class Probe : public CDialog {
 public:
  Probe() : CDialog(1) {}
#if defined(SIGNATURE_RIGHT)
  void OnClicked() {}
#else
  void OnClicked(int) {}
#endif
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Probe, CDialog)
  on::Command(1, &Probe::OnClicked),
END_MESSAGE_MAP()
