// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles in pixels, as the windows report their geometry.
#pragma once

struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
using LPRECT = RECT*;

class CRect : public RECT {
 public:
  CRect() = default;
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};
