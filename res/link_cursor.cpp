// SPDX-License-Identifier: GPL-3.0-or-later
// IDC_LINK_CURSOR: a hand pointing up with its index finger, the fingertip
// near column 7, row 2; black outline, white inside, transparent elsewhere:
// the two colours and the mask of a one-bit cursor. Its hot spot is the
// top-left pixel, not the fingertip.
#include "res/cursors.h"

#include "res/resource.h"

namespace {

constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000,
    0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0xFFFFFF,
};

constexpr const char* kRows[32] = {
    "................................",
    "......00........................",
    ".....0FF0.......................",
    ".....0FF0.......................",
    ".....0FF0.......................",
    ".....0FF0.......................",
    ".....0FF000.....................",
    ".....0FF0FF000..................",
    ".....0FF0FF0FF00................",
    ".....0FF0FF0FF0F0...............",
    ".00..0FF0FF0FF0FF0..............",
    "0FF0.0FFFFFFFFFFFF0.............",
    "0FFF00FFFFFFFFFFFF0.............",
    ".0FFF0FFFFFFFFFFFF0.............",
    "..0FFFFFFFFFFFFFFF0.............",
    "..0FFFFFFFFFFFFFFF0.............",
    "...0FFFFFFFFFFFFFF0.............",
    "...0FFFFFFFFFFFFF0..............",
    "....0FFFFFFFFFFFF0..............",
    "....0FFFFFFFFFFFF0..............",
    ".....0FFFFFFFFFF0...............",
    ".....0FFFFFFFFFF0...............",
    ".....000000000000...............",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

constexpr IconImage kImages[] = {{32, 32, &kPalette, kRows}};

}  // namespace

const IconResource kLinkCursor = {IDC_LINK_CURSOR, kImages, 0, 0};
