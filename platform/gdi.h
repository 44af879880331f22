// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing objects: colours, fonts and the stock brushes.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Red in the low byte, then green, then blue.
using COLORREF = DWORD;
constexpr COLORREF RGB(int red, int green, int blue) {
  return COLORREF(red & 0xFF) | (COLORREF(green & 0xFF) << 8) | (COLORREF(blue & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF colour) { return colour & 0xFF; }
constexpr int GetGValue(COLORREF colour) { return (colour >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF colour) { return (colour >> 16) & 0xFF; }

struct SIZE {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
};

inline constexpr int LF_FACESIZE = 32;
inline constexpr std::int32_t FW_NORMAL = 400;
inline constexpr std::int32_t FW_BOLD = 700;
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;

// A font's description. A negative height is the character height in
// pixels, a positive one the cell height; weight 0 means normal.
struct LOGFONT {
  std::int32_t lfHeight;
  std::int32_t lfWidth;
  std::int32_t lfEscapement;
  std::int32_t lfOrientation;
  std::int32_t lfWeight;
  std::uint8_t lfItalic;
  std::uint8_t lfUnderline;
  std::uint8_t lfStrikeOut;
  std::uint8_t lfCharSet;
  std::uint8_t lfOutPrecision;
  std::uint8_t lfClipPrecision;
  std::uint8_t lfQuality;
  std::uint8_t lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONT) == 60);

namespace platform::detail {
class GdiObject;
}
using HGDIOBJ = platform::detail::GdiObject*;
using HFONT = HGDIOBJ;
using HBRUSH = HGDIOBJ;

// Background modes of a device context.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Stock objects.
inline constexpr int NULL_BRUSH = 5;

// The stock object; null for one this layer does not have (only NULL_BRUSH).
HGDIOBJ GetStockObject(int index);
// Copies the object's description into buffer (a LOGFONT for a font) and
// returns its size; 0 when the buffer is too small or the object has none.
int GetObject(HGDIOBJ object, int size, void* buffer);

// A font object: holds one font from its creation to DeleteObject or its
// own destruction.
class CFont {
 public:
  CFont() = default;
  CFont(const CFont&) = delete;
  CFont& operator=(const CFont&) = delete;
  ~CFont();

  HGDIOBJ m_hObject = nullptr;
  operator HFONT() const { return m_hObject; }

  // FALSE when the object holds a font already.
  BOOL CreateFontIndirect(const LOGFONT* description);
  BOOL DeleteObject();
};
