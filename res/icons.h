// SPDX-License-Identifier: GPL-3.0-or-later
// The icons of the program.
#pragma once

#include "platform/resource_types.h"

extern const IconResource kAppIcon;  // IDI_APP_ICON
