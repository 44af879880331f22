// SPDX-License-Identifier: GPL-3.0-or-later
// An icon resource's pictures read pixel by pixel, to compare with what the
// windows show.
#pragma once

#include <QColor>
#include <optional>

#include "platform/resource_types.h"

namespace gui_test {

// The icon's 32 x 32 picture.
const IconImage& LargePicture(const IconResource& icon);
// The opaque colour of the picture at (x, y); none where it is transparent.
std::optional<QRgb> PictureColour(const IconImage& picture, int x, int y);

}  // namespace gui_test
