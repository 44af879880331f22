// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/parse_number.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace calc {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The C locale, made once: strtod_l reads the point whatever the process
// locale is.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c;
}

}  // namespace

bool IsNumberBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t DecimalPrefixLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

double ParseNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsNumberBlank(text[start])) ++start;
  text.remove_prefix(start);
  const std::size_t length = DecimalPrefixLength(text);
  if (length == 0) return 0.0;
  const std::string_view number = text.substr(0, length);
  // from_chars reads the C locale's grammar, correctly rounded, but takes no
  // '+' and leaves out-of-range magnitudes to the caller.
  const std::string_view unsigned_part = number.front() == '+' ? number.substr(1) : number;
  double value = 0.0;
  const auto result = std::from_chars(unsigned_part.data(), unsigned_part.data() + unsigned_part.size(), value);
  if (result.ec == std::errc()) return value;
  // Overflow and underflow: strtod_l gives the signed infinity or the nearest
  // subnormal or zero. The prefix holds only sign, digits, point and
  // exponent, so it can neither see a hexadecimal or written infinity nor
  // stop early.
  const std::string copy(number);
  return strtod_l(copy.c_str(), nullptr, CLocale());
}

}  // namespace calc
