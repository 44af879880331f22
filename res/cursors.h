// SPDX-License-Identifier: GPL-3.0-or-later
// The cursors of the program.
#pragma once

#include "platform/resource_types.h"

extern const IconResource kLinkCursor;  // IDC_LINK_CURSOR
