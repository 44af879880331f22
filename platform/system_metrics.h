// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes the window system fixes for every window.
#pragma once

#include "platform/win_types.h"

// SM_CXICON, SM_CYICON: the large icon, 32 by 32 pixels; 0 for what the
// layer does not know.
int GetSystemMetrics(int index);
