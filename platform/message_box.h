// SPDX-License-Identifier: GPL-3.0-or-later
// The message box over the program's active window.
#pragma once

#include "platform/win_types.h"

// A modal box with the application's name as caption, one OK button and the
// icon the type asks for; returns IDOK when it is closed.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
