// SPDX-License-Identifier: GPL-3.0-or-later
// The program's string resources.
#pragma once

#include "platform/resource_types.h"

extern const StringResource kStringTable[1];
