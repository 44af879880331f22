// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/icon_image.h"

#include <cstdlib>

namespace platform::detail {

// Turns icon images stored as rows of palette characters into Qt images, and builds a window icon
// from the stored images nearest in width to 32 and 16 pixels.
QImage ToImage(const IconImage& image) {
  QImage result(image.width, image.height, QImage::Format_ARGB32);
  for (int y = 0; y < image.height; ++y) {
    const char* row = image.rows[y];
    for (int x = 0; x < image.width; ++x) {
      const char cell = row[x];
      QRgb colour = qRgba(0, 0, 0, 0);
      if (cell != '.') {
        // Setting bit 0x20 makes a letter lower case, so 'B' and 'b' both give 11; digits give 0
        // to 9.
        const int index = cell <= '9' ? cell - '0' : (cell | 0x20) - 'a' + 10;
        const std::uint32_t rgb = (*image.palette)[static_cast<std::size_t>(index & 0xF)];
        colour = qRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
      }
      result.setPixel(x, y, colour);
    }
  }
  return result;
}

const IconImage* ClosestImage(HICON icon, int size) {
  if (icon == nullptr) return nullptr;
  const IconImage* best = nullptr;
  for (const IconImage& image : icon->images) {
    // The comparison is strict, so the earlier of two equally near widths stays: for size 32, 24
    // listed before 40 wins.
    if (best == nullptr || std::abs(image.width - size) < std::abs(best->width - size)) best = &image;
  }
  return best;
}

QIcon ToWindowIcon(HICON bigIcon, HICON smallIcon) {
  QIcon icon;
  if (const IconImage* image = ClosestImage(bigIcon, 32)) icon.addPixmap(QPixmap::fromImage(ToImage(*image)));
  if (const IconImage* image = ClosestImage(smallIcon, 16)) icon.addPixmap(QPixmap::fromImage(ToImage(*image)));
  return icon;
}

}  // namespace platform::detail
