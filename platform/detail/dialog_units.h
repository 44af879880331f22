// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the template font and the conversion of dialog units to pixels.
#pragma once

#include <QFont>
#include <QRect>

#include "platform/resource_types.h"

namespace platform::detail {

// Pixels per inch of the dialogs' logical screen: a template font of 10
// points is 13 pixels high (the character height -MulDiv(10, 96, 72)).
inline constexpr int kLogicalDpi = 96;

// The face a template font name is served by (a metric twin where the named
// face is not installed on this system), chosen here rather than left to the
// system's font configuration.
QString FontFamilyFor(const char* templateFontName);
QFont TemplateFont(const char* fontName, int pointSize);

// MulDiv: a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c);

struct BaseUnits {
  int x;  // average width of the 52 letters, rounded
  int y;  // the font's height
};
BaseUnits MeasureBaseUnits(const QFont& font);
// A horizontal dialog unit is a quarter of base x, a vertical one an eighth of base y.
QRect ToPixels(const DialogRect& rect, BaseUnits units);

}  // namespace platform::detail
