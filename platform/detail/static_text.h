// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: a static text control's caption: where its style places it, and
// its drawing as the parent's answer to the colour query (WM_CTLCOLORSTATIC)
// says.
#pragma once

#include <Qt>

#include "platform/win_types.h"

namespace platform::detail {

class NativeWindow;

// SS_LEFT, SS_CENTER or SS_RIGHT across; at the top, or centred down with
// SS_CENTERIMAGE.
Qt::Alignment StaticTextAlignment(DWORD style);

// Asks the parent how to draw the caption and draws it; false when nobody
// answered, and the control draws itself as usual.
bool PaintStaticText(NativeWindow* window);

}  // namespace platform::detail
