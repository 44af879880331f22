// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: a static icon control (SS_ICON). Its caption names the icon by
// number ("#128"); it shows the icon's large picture and takes its size,
// whatever size the template gives.
#pragma once

#include <QLabel>

#include "platform/resource_types.h"

namespace platform::detail {

QLabel* CreateStaticIcon(const ControlTemplate& control, QWidget* parent);

}  // namespace platform::detail
