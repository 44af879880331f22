// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/minimized_icon.h"

// Rounds an odd gap up: 37 and 32 give 3.
int CentredIconOffset(int extent, int iconExtent) { return (extent - iconExtent + 1) / 2; }
