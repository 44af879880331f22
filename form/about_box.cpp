// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/about_box.h"

#include "res/resource.h"

// Binds the window to its dialog template; CDialog does the rest.
CAboutBox::CAboutBox() : CDialog(IDD_ABOUT_BOX) {}
