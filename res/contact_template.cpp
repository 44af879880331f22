// SPDX-License-Identifier: GPL-3.0-or-later
// IDD_CONTACT: the contact window, an extended template in the Arial 10
// font; positions and sizes in dialog units, controls in template order
// (the order of creation and of Tab). The link captions carry the build's
// addresses.
#include "platform/win_types.h"
#include "res/contact_addresses.h"
#include "res/resource.h"
#include "res/templates.h"

namespace {

constexpr DWORD kPushButton = 0x50010000;  // WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON
constexpr DWORD kPushButtonEx = WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE;
constexpr DWORD kStaticText = 0x50020000;  // WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT

using enum ControlClass;

constexpr ControlTemplate kControls[] = {
    {IDCANCEL, "IDCANCEL", Button, kPushButton, kPushButtonEx, "Return", {114, 119, 77, 22}},
    {IDC_EMAIL_LINK, "IDC_EMAIL_LINK", Static, kStaticText, 0, "Click Here to Email:  " CONTACT_EMAIL_ADDRESS,
     {42, 28, 216, 13}},
    {IDC_WEB_LINK, "IDC_WEB_LINK", Static, kStaticText, 0, "Click Here to Visit:  " CONTACT_WEB_ADDRESS,
     {42, 67, 216, 13}},
};

}  // namespace

const DialogTemplate kContactTemplate = {
    IDD_CONTACT,
    "IDD_CONTACT",
    "Contact Information",
    {0, 0, 322, 159},
    0x80C800C0,  // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT
    0,
    "Arial",
    10,
    kControls,
};
