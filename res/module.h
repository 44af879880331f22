// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program module carries besides its code.
#pragma once

#include "platform/resource_types.h"

HINSTANCE ResonaxModule();
