// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/icon_pixels.h"

#include <QString>
#include <stdexcept>

namespace gui_test {

// Reads an icon's pictures as grids of characters: LargePicture returns the first one 32 wide, and
// PictureColour looks up one cell's colour.
const IconImage& LargePicture(const IconResource& icon) {
  for (const IconImage& picture : icon.images) {
    if (picture.width == 32) return picture;
  }
  throw std::logic_error("the icon has no 32 x 32 picture");
}

std::optional<QRgb> PictureColour(const IconImage& picture, int x, int y) {
  const char cell = picture.rows[y][x];
  if (cell == '.') return std::nullopt;
  const int index = QString(QChar(cell)).toInt(nullptr, 16);
  // The digit is a palette index, so A means entry 10; the mask makes the colour opaque.
  return 0xFF000000u | (*picture.palette)[static_cast<std::size_t>(index)];
}

}  // namespace gui_test
