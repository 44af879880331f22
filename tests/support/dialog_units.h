// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units as a test checks them: from base units it pins itself, not the
// ones the layer measures.
#pragma once

#include <QFont>
#include <QRect>

#include "platform/resource_types.h"

namespace gui_test {

struct BaseUnits {
  int x;  // the average width of the 52 letters, rounded
  int y;  // the font's height
};

BaseUnits MeasuredBaseUnits(const QFont& font);
// The rectangle in pixels: a quarter of base x across, an eighth of base y
// down, each rounded to the nearest pixel.
QRect Pixels(const DialogRect& rect, BaseUnits units);

}  // namespace gui_test
