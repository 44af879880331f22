// SPDX-License-Identifier: GPL-3.0-or-later
// A link label's caption as drawn, read by its colours.
#pragma once

#include <QImage>
#include <QWidget>

namespace gui_test {

inline constexpr QRgb kUnvisited = 0xFF0000EE;  // RGB(0, 0, 238)
inline constexpr QRgb kVisited = 0xFF551A8B;    // RGB(85, 26, 139)

// The label's caption as drawn now.
QImage Drawn(QWidget* label);
// Pixels of exactly this colour.
int PixelsOf(const QImage& image, QRgb colour);
// A row that is mostly this colour: the underline.
bool HasUnderline(const QImage& image, QRgb colour);
// Rows from the first to the last that hold the colour.
int InkHeight(const QImage& image, QRgb colour);

}  // namespace gui_test
