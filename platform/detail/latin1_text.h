// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the single-byte texts of the windows as the toolkit's strings.
#pragma once

#include <QString>
#include <string>

namespace platform::detail {

// ISO 8859-1 both ways, so every byte maps to one character and back.
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

}  // namespace platform::detail
