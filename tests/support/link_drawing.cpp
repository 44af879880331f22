// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/link_drawing.h"

namespace gui_test {

// Renders a widget to a 32-bit ARGB image and measures it by exact colour. The matches compare
// whole QRgb values, alpha included, so pixels blended by antialiasing do not count.
QImage Drawn(QWidget* label) { return label->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

int PixelsOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
  }
  return count;
}

bool HasUnderline(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    int run = 0;
    for (int x = 0; x < image.width(); ++x) run += image.pixel(x, y) == colour;
    // Half the width is enough: 5 of 10 pixels pass, 4 do not, and gaps do not matter.
    if (run * 2 >= image.width()) return true;
  }
  return false;
}

int InkHeight(const QImage& image, QRgb colour) {
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != colour) continue;
      if (first < 0) first = y;
      last = y;
    }
  }
  // Both end rows count, so ink in rows 3 to 7 gives 5.
  return first < 0 ? 0 : last - first + 1;
}

}  // namespace gui_test
