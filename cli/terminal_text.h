// SPDX-License-Identifier: GPL-3.0-or-later
// The result texts as a terminal shows them.
#pragma once

#include <string>

#include "calc/records.h"

namespace cli {

// The report's texts in the form's order (phase, response, magnitude, then the
// force ratio when there is one), each "\r\n" turned into "\n", tabs and
// blanks kept, the texts separated by one blank line; ends with a line break.
std::string TerminalText(const calc::ResponseReport& report);

}  // namespace cli
