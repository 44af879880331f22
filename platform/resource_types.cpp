// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/resource_types.h"

#include <cstring>

// Each lookup walks one of the module's spans from the front and stops at the first match, so
// among duplicate ids the earliest entry wins. A null module and an unmatched id both give null.
// The results are the pointers the module itself holds, not copies, so the caller has nothing to
// free.
const DialogTemplate* FindDialogTemplate(HINSTANCE module, int id) {
  if (module == nullptr) return nullptr;
  for (const DialogTemplate* dialog : module->dialogs) {
    if (dialog->id == id) return dialog;
  }
  return nullptr;
}

HICON FindIcon(HINSTANCE module, int id) {
  if (module == nullptr) return nullptr;
  for (const IconResource* icon : module->icons) {
    if (icon->id == id) return icon;
  }
  return nullptr;
}

HCURSOR FindCursor(HINSTANCE module, int id) {
  if (module == nullptr) return nullptr;
  for (const IconResource* cursor : module->cursors) {
    if (cursor->id == id) return cursor;
  }
  return nullptr;
}

const char* FindString(HINSTANCE module, int id) {
  if (module == nullptr) return nullptr;
  for (const StringResource& entry : module->strings) {
    if (entry.id == id) return entry.text;
  }
  return nullptr;
}

// Keys compare byte for byte, case included; a module without a version record answers like one
// that lacks the key.
const char* FindVersionString(HINSTANCE module, const char* key) {
  if (module == nullptr || module->version == nullptr) return nullptr;
  for (const VersionString& entry : module->version->strings) {
    if (std::strcmp(entry.key, key) == 0) return entry.value;
  }
  return nullptr;
}
