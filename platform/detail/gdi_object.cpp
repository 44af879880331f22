// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/gdi_object.h"

#include <cstdlib>
#include <cstring>

#include "platform/detail/dialog_units.h"

namespace platform::detail {

namespace {

// The system font: a bold sans-serif 16 pixels high.
constexpr const char* kSystemFace = "System";

LOGFONT ToLogFont(const QFont& font) {
  LOGFONT result{};
  result.lfHeight = -(font.pixelSize() > 0 ? font.pixelSize() : MulDiv(font.pointSize(), kLogicalDpi, 72));
  result.lfWeight = font.weight();
  result.lfItalic = font.italic();
  result.lfUnderline = font.underline();
  result.lfStrikeOut = font.strikeOut();
  result.lfCharSet = DEFAULT_CHARSET;
  // Whole characters only, as many as the face name's room holds.
  QByteArray face = font.family().toUtf8();
  if (qsizetype end = LF_FACESIZE - 1; face.size() > end) {
    while (end > 0 && (static_cast<unsigned char>(face[end]) & 0xC0) == 0x80) --end;
    face.truncate(end);
  }
  std::memcpy(result.lfFaceName, face.constData(), static_cast<std::size_t>(face.size()));
  return result;
}

// Holds a window's font object as a child of the window.
class WindowFontHolder : public QObject {
 public:
  explicit WindowFontHolder(QWidget* window) : QObject(window), object(ToLogFont(window->font())) {}
  GdiObject object;
};

}  // namespace

QFont ToQFont(const LOGFONT& font) {
  const QString face =
      std::strcmp(font.lfFaceName, kSystemFace) == 0 ? FontFamilyFor("Arial") : FontFamilyFor(font.lfFaceName);
  QFont result(face);
  result.setPixelSize(font.lfHeight != 0 ? std::abs(font.lfHeight) : MulDiv(10, kLogicalDpi, 72));
  result.setWeight(static_cast<QFont::Weight>(font.lfWeight != 0 ? font.lfWeight : FW_NORMAL));
  result.setItalic(font.lfItalic != 0);
  result.setUnderline(font.lfUnderline != 0);
  result.setStrikeOut(font.lfStrikeOut != 0);
  return result;
}

HFONT SystemFont() {
  static GdiObject font([] {
    LOGFONT system{};
    system.lfHeight = 16;
    system.lfWeight = FW_BOLD;
    system.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(system.lfFaceName, kSystemFace);
    return system;
  }());
  return &font;
}

HFONT WindowFont(QWidget* window) {
  // Not findChild: without a meta-object of its own the holder would match
  // any child object.
  WindowFontHolder* holder = nullptr;
  for (QObject* child : window->children()) {
    if ((holder = dynamic_cast<WindowFontHolder*>(child)) != nullptr) break;
  }
  if (holder == nullptr) holder = new WindowFontHolder(window);
  holder->object.font = ToLogFont(window->font());
  return &holder->object;
}

}  // namespace platform::detail
