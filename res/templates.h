// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog templates of the program.
#pragma once

#include "platform/resource_types.h"

extern const DialogTemplate kAboutBoxTemplate;      // IDD_ABOUT_BOX
extern const DialogTemplate kContactTemplate;       // IDD_CONTACT
extern const DialogTemplate kResponseFormTemplate;  // IDD_RESPONSE_FORM
