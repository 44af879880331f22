// SPDX-License-Identifier: GPL-3.0-or-later
// The string table: the system menu's entry for the About window.
#include "res/string_table.h"

#include "res/resource.h"

const StringResource kStringTable[] = {
    {IDS_ABOUT_MENU, "&About Resonax..."},
};
