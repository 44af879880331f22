// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse pointers: cursor resources and the pointer shown over a window.
#pragma once

#include "platform/resource_types.h"

// The resource type of cursors, as AfxFindResourceHandle takes it.
inline constexpr int RT_GROUP_CURSOR = 12;

// The module that holds a resource of this id and type (RT_GROUP_CURSOR, the
// only type looked up): the program's module when it has one, else null.
HINSTANCE AfxFindResourceHandle(int id, int type);
// The cursor resource id of module; null when it has none.
HCURSOR LoadCursor(HINSTANCE module, int id);
// Shows the cursor as the pointer over the window the pointer is on (the
// one the last WM_SETCURSOR was for); a null cursor hides the pointer there.
// Returns the cursor it replaces.
HCURSOR SetCursor(HCURSOR cursor);
