// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the single-byte texts of the windows as the toolkit's strings.
#pragma once

#include <QString>
#include <string>

namespace platform::detail {

// The system's code page, UTF-8 here, both ways. A malformed sequence shows
// as the replacement character, as the system shows it.
QString ToQString(const std::string& text);
QString ToQString(const char* text, int length);
std::string FromQString(const QString& text);

}  // namespace platform::detail
