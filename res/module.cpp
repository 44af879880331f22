// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/module.h"

#include "res/cursors.h"
#include "res/icons.h"
#include "res/string_table.h"
#include "res/templates.h"
#include "res/version_record.h"

// Gathers the dialogs, icons, strings, version record and cursors into one static ResourceModule
// and returns its address as the module handle, the same on every call.
HINSTANCE ResonaxModule() {
  static const DialogTemplate* const dialogs[] = {&kAboutBoxTemplate, &kResponseFormTemplate, &kContactTemplate};
  static const IconResource* const icons[] = {&kAppIcon};
  static const IconResource* const cursors[] = {&kLinkCursor};
  static const ResourceModule module{dialogs, icons, kStringTable, &kVersionRecord, cursors};
  return &module;
}
