#include "res/module.h"

#include "res/icons.h"
#include "res/string_table.h"
#include "res/templates.h"
#include "res/version_record.h"

HINSTANCE ResonaxModule() {
  static const DialogTemplate* const dialogs[] = {&kAboutBoxTemplate, &kResponseFormTemplate};
  static const IconResource* const icons[] = {&kAppIcon};
  static const ResourceModule module{dialogs, icons, kStringTable, &kVersionRecord};
  return &module;
}
