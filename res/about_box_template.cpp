// SPDX-License-Identifier: GPL-3.0-or-later
// IDD_ABOUT_BOX: the About window, a standard template in the MS Sans Serif
// 8 font; positions and sizes in dialog units, controls in template order.
#include "platform/win_types.h"
#include "res/product.h"
#include "res/resource.h"
#include "res/templates.h"

namespace {

using enum ControlClass;

constexpr ControlTemplate kControls[] = {
    {IDC_STATIC, "IDC_STATIC", Static, 0x50000003 /* WS_CHILD | WS_VISIBLE | SS_ICON */, 0, "#128",
     {11, 17, 20, 20}, "Resonax icon"},
    {IDC_STATIC, "IDC_STATIC", Static, 0x50020080 /* + WS_GROUP | SS_LEFT | SS_NOPREFIX */, 0,
     "Resonax Version " RESONAX_VERSION_TEXT, {40, 10, 119, 8}},
    {IDC_STATIC, "IDC_STATIC", Static, 0x50020000 /* + WS_GROUP | SS_LEFT */, 0, "Copyright (C) 2026 " RESONAX_MAKER_TEXT,
     {40, 25, 119, 8}},
    {IDOK, "IDOK", Button, 0x50030001 /* + WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON */, 0, "OK",
     {178, 7, 50, 14}},
};

}  // namespace

const DialogTemplate kAboutBoxTemplate = {
    IDD_ABOUT_BOX,
    "IDD_ABOUT_BOX",
    "About Resonax",
    {0, 0, 235, 55},
    0x80C800C0,  // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT
    0,
    "MS Sans Serif",
    8,
    kControls,
};
