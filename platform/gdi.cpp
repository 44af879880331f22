// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi.h"

#include <cstring>

#include "platform/detail/gdi_object.h"

using platform::detail::GdiObject;

// Hands out the stock brush and manages font objects, whose description GetObject copies back. The
// brush is one static shared by all callers, so it must never be deleted, while a CFont owns its
// font.
HGDIOBJ GetStockObject(int index) {
  static GdiObject nullBrush(GdiObject::Kind::HollowBrush);
  return index == NULL_BRUSH ? &nullBrush : nullptr;
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
  if (object == nullptr || object->kind != GdiObject::Kind::Font || size < static_cast<int>(sizeof(LOGFONT))) {
    return 0;
  }
  std::memcpy(buffer, &object->font, sizeof(LOGFONT));
  return sizeof(LOGFONT);
}

CFont::~CFont() { DeleteObject(); }

BOOL CFont::CreateFontIndirect(const LOGFONT* description) {
  // Refusing a second creation keeps the font already held from leaking.
  if (m_hObject != nullptr || description == nullptr) return FALSE;
  m_hObject = new GdiObject(*description);
  return TRUE;
}

BOOL CFont::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  delete m_hObject;
  m_hObject = nullptr;
  return TRUE;
}
