// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace calc {

std::string FormatG3(double value) {
  std::string digits;
  if (std::isnan(value)) {
    digits = "nan";
  } else if (std::isinf(value)) {
    digits = value < 0 ? "-inf" : "inf";
  } else {
    // to_chars with a precision is printf's %.3g in the C locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 3);
    digits.assign(buffer, result.ptr);
  }
  constexpr std::size_t kWidth = 10;
  if (digits.size() < kWidth) digits.insert(0, kWidth - digits.size(), ' ');
  return digits;
}

std::string FormatText(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  static constexpr std::string_view kNumber = "%10.3g";
  static constexpr std::string_view kText = "%s";
  std::string out;
  out.reserve(format.size() + 10 * arguments.size());
  auto next = arguments.begin();
  std::size_t i = 0;
  while (i < format.size()) {
    const std::size_t percent = std::min(format.find('%', i), format.size());
    out.append(format, i, percent - i);
    i = percent;
    if (i == format.size()) break;
    const std::string_view rest = format.substr(i);
    if (rest.starts_with(kNumber) && next != arguments.end()) {
      out += FormatG3(std::get<double>(*next++));
      i += kNumber.size();
    } else if (rest.starts_with(kText) && next != arguments.end()) {
      out += std::get<std::string_view>(*next++);
      i += kText.size();
    } else {
      out += format[i++];
    }
  }
  return out;
}

}  // namespace calc
