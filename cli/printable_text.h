// SPDX-License-Identifier: GPL-3.0-or-later
// Messages that quote what a user passed (option values, file names) as a
// terminal can show them safely.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// The text with every byte that is not part of valid UTF-8, and every control
// character but the line break and the tab, written as \xNN: a value cannot
// garble the terminal or move its cursor. Valid UTF-8 text is unchanged.
std::string PrintableText(std::string_view text);

}  // namespace cli
