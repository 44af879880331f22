// SPDX-License-Identifier: GPL-3.0-or-later
// The resources a program hands to the windowing layer as plain data: dialog
// templates, icons, strings and the version record, gathered in one module.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/win_types.h"

// A rectangle in dialog units: top-left corner and size.
struct DialogRect {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

// The predefined window classes a template control can be made of; the style
// word chooses the variant (push button or group box, single- or multi-line).
enum class ControlClass { Button, Edit, Static, ListBox };

struct ControlTemplate {
  int id;
  const char* idName;  // the id's symbolic name, e.g. "IDC_Q"
  ControlClass controlClass;
  DWORD style;
  DWORD exStyle;
  // A static icon's (SS_ICON) caption names its icon by number: "#128".
  const char* caption;
  DialogRect rect;
  // What assistive tools call the control; null: its caption, kept current.
  const char* accessibleName = nullptr;
  // A label field (a read-only edit whose text the program sets) that names
  // this control to assistive tools while it holds a text; 0: none.
  int labelId = 0;
};

struct DialogTemplate {
  int id;
  const char* idName;  // e.g. "IDD_RESPONSE_FORM"
  const char* title;
  DialogRect rect;
  DWORD style;
  DWORD exStyle;
  const char* fontName;
  int pointSize;
  std::span<const ControlTemplate> controls;  // in template order
};

// One picture of an icon: rows of characters, each a hexadecimal digit that
// indexes the 16-colour palette, or '.' for a transparent pixel.
struct IconImage {
  int width;
  int height;
  const std::array<std::uint32_t, 16>* palette;  // 0xRRGGBB
  const char* const* rows;
};

struct IconResource {
  int id;
  std::span<const IconImage> images;
  // A cursor's hot spot, the pixel that is the pointer's position.
  int hotSpotX = 0;
  int hotSpotY = 0;
};

struct StringResource {
  int id;
  const char* text;
};

struct VersionString {
  const char* key;
  const char* value;
};

struct VersionRecord {
  std::array<WORD, 4> fileVersion;
  std::array<WORD, 4> productVersion;
  DWORD fileFlagsMask;
  DWORD fileFlags;
  DWORD fileOs;
  DWORD fileType;
  DWORD fileSubtype;
  const char* stringTableKey;  // language and code page, e.g. "040904B0"
  std::span<const VersionString> strings;
  std::array<WORD, 2> translation;  // language, code page
};

// Everything a program module carries besides its code.
struct ResourceModule {
  std::span<const DialogTemplate* const> dialogs;
  std::span<const IconResource* const> icons;
  std::span<const StringResource> strings;
  const VersionRecord* version;
  std::span<const IconResource* const> cursors = {};
};

using HINSTANCE = const ResourceModule*;
using HICON = const IconResource*;
// As in the window system, a cursor is handed around as an icon handle, so an
// icon serves where a cursor is asked for (WM_QUERYDRAGICON).
using HCURSOR = HICON;

const DialogTemplate* FindDialogTemplate(HINSTANCE module, int id);
HICON FindIcon(HINSTANCE module, int id);
HCURSOR FindCursor(HINSTANCE module, int id);
// The text of string resource id; null when the module has none.
const char* FindString(HINSTANCE module, int id);
const char* FindVersionString(HINSTANCE module, const char* key);
