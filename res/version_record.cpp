// SPDX-License-Identifier: GPL-3.0-or-later
// VS_VERSION_INFO: file and product version 1.0.0.1 (the title's 1.1 is the
// version the user sees), one US-English string table.
#include "res/version_record.h"

namespace {

constexpr VersionString kStrings[] = {
    {"CompanyName", ""},
    {"FileDescription", "Resonax MFC Application"},
    {"FileVersion", "1, 0, 0, 1"},
    {"InternalName", "Resonax"},
    {"LegalCopyright", "Copyright (C) Quenbrook"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "Resonax.EXE"},
    {"ProductName", "Resonax Application"},
    {"ProductVersion", "1, 0, 0, 1"},
};

}  // namespace

const VersionRecord kVersionRecord = {
    {1, 0, 0, 1},
    {1, 0, 0, 1},
    0x3F,  // flags mask
    0,     // flags
    0x4,   // operating system: VOS__WINDOWS32
    0x1,   // file type: application
    0,     // subtype
    "040904B0",
    kStrings,
    {0x0409, 0x04B0},
};
