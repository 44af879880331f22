// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/code_page_text.h"

#include <QByteArray>

namespace platform::detail {

// Converts between UTF-8 bytes and QString by explicit byte count rather than up to a terminator,
// so embedded NUL characters survive both ways and empty text stays empty.
QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ToQString(const char* text, int length) { return QString::fromUtf8(text, length); }

std::string FromQString(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace platform::detail
