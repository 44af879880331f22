// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: runs the main form and ends when it closes.
#pragma once

#include "platform/cwinapp.h"

class CResonaxApp : public CWinApp {
 public:
  CResonaxApp();
  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};
