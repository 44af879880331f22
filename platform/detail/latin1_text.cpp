// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/latin1_text.h"

#include <QByteArray>

namespace platform::detail {

// Converts text between byte strings and the toolkit's strings, passing explicit lengths so that a
// zero byte inside does not cut it short.
QString ToQString(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQString(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace platform::detail
