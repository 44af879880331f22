// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the pointer over the windows, as WM_SETCURSOR sets it.
#pragma once

#include <QCursor>
#include <QWidget>

#include "platform/resource_types.h"

namespace platform::detail {

// The window the pointer is on, while its WM_SETCURSOR is answered.
void SetPointerWindow(QWidget* window);
// What the platform shows when no window sets the pointer: the arrow.
void ShowDefaultPointer(QWidget* window);
QCursor ToQCursor(HCURSOR cursor);

}  // namespace platform::detail
