// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/dialog_units.h"

#include <QFontMetrics>
#include <cstdlib>
#include <cstring>

#include "platform/detail/code_page_text.h"

namespace platform::detail {

QString FontFamilyFor(const char* templateFontName) {
  static constexpr struct {
    const char* name;
    const char* family;
  } kFaces[] = {
      // Metric twins: the same widths and heights, so the same dialog units.
      {"Arial", "Liberation Sans"},
      // At 8 points (11 pixels) its base units are 6 x 13, those of the
      // classic bitmap face; Liberation Sans there is one pixel short.
      {"MS Sans Serif", "DejaVu Sans Condensed"},
      {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
  };
  for (const auto& face : kFaces) {
    if (std::strcmp(face.name, templateFontName) == 0) return ToQString(face.family);
  }
  return ToQString(templateFontName);
}

QFont TemplateFont(const char* fontName, int pointSize) {
  QFont font(FontFamilyFor(fontName));
  font.setPixelSize(MulDiv(pointSize, kLogicalDpi, 72));
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
  return static_cast<int>((product < 0) != (c < 0) ? -magnitude : magnitude);
}

BaseUnits MeasureBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(width + 26) / 52, metrics.height()};
}

QRect ToPixels(const DialogRect& rect, BaseUnits units) {
  return QRect(MulDiv(rect.x, units.x, 4), MulDiv(rect.y, units.y, 8), MulDiv(rect.cx, units.x, 4),
               MulDiv(rect.cy, units.y, 8));
}

}  // namespace platform::detail
