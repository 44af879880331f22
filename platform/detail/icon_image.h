// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: icon resources as the toolkit's images.
#pragma once

#include <QIcon>
#include <QImage>

#include "platform/resource_types.h"

namespace platform::detail {

QImage ToImage(const IconImage& image);
// The picture of the icon closest to the size asked for.
const IconImage* ClosestImage(HICON icon, int size);
// A window's icon: the large picture of the big icon, the small of the small.
QIcon ToWindowIcon(HICON bigIcon, HICON smallIcon);

}  // namespace platform::detail
