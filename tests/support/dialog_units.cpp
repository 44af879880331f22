// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/dialog_units.h"

#include <QFontMetrics>

namespace gui_test {

namespace {

// Converts dialog units to pixels in integers, adding half the divisor to round: 321 units at base
// 15 give (4815 + 4) / 8 = 602.
int Scaled(int units, int base, int parts) { return (units * base + parts / 2) / parts; }

}  // namespace

BaseUnits MeasuredBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // 26 is half of 52, so the average is rounded: 394 gives 420 / 52 = 8.
  return {(letters + 26) / 52, metrics.height()};
}

QRect Pixels(const DialogRect& rect, BaseUnits units) {
  return QRect(Scaled(rect.x, units.x, 4), Scaled(rect.y, units.y, 8), Scaled(rect.cx, units.x, 4),
               Scaled(rect.cy, units.y, 8));
}

}  // namespace gui_test
