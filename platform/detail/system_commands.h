// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the default processing of WM_SYSCOMMAND, which carries out the
// window menu's own commands through the window system where it can; where
// carries the pointer's screen position when the menu was used by mouse, 0
// when by keyboard.
#pragma once

#include "platform/win_types.h"

namespace platform::detail {

class NativeWindow;

LRESULT CarryOutSystemCommand(NativeWindow* window, WPARAM command, LPARAM where);

}  // namespace platform::detail
