// SPDX-License-Identifier: GPL-3.0-or-later
// Where the minimized form draws its icon.
#pragma once

// The offset that centres an icon of iconExtent pixels in extent pixels:
// (extent - iconExtent + 1) / 2, the division truncating toward zero.
int CentredIconOffset(int extent, int iconExtent);
