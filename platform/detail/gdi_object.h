// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the drawing objects behind the handles, and their fonts as the
// toolkit's.
#pragma once

#include <QFont>
#include <QObject>
#include <QWidget>

#include "platform/gdi.h"

namespace platform::detail {

class GdiObject {
 public:
  enum class Kind { Font, HollowBrush };
  explicit GdiObject(const LOGFONT& font) : kind(Kind::Font), font(font) {}
  explicit GdiObject(Kind kind) : kind(kind), font{} {}

  Kind kind;
  LOGFONT font;
};

QFont ToQFont(const LOGFONT& font);

// The font a device context of a window starts with: the system font, not
// the font of the window's dialog.
HFONT SystemFont();

// WM_GETFONT: the window's current font, as a font object that lives as
// long as the window.
HFONT WindowFont(QWidget* window);

}  // namespace platform::detail
