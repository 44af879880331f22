// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version record.
#pragma once

#include "platform/resource_types.h"

extern const VersionRecord kVersionRecord;  // VS_VERSION_INFO
