// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/parse_number.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdint>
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

// The decimal number at the start of a text, by the grammar of ParseNumber,
// with its digits read as far as a 64-bit integer holds them exactly.
struct DecimalPrefix {
  std::size_t length = 0;  // 0: no number
  bool negative = false;
  std::uint64_t digits = 0;  // the mantissa's digits without the point
  // How many digits from the first nonzero one when that is under 20, else
  // 20; leading zeros counted too among fewer than 20 digits, as they cannot
  // push it past 19 then.
  int significant = 0;
  long exponent = 0;  // the value is digits * 10^exponent, when significant <= 19
};

// The digits from the first nonzero one in the mantissa [begin, end), point
// left out, up to 20.
[[gnu::cold]] int SignificantDigits(const char* begin, const char* end) {
  int significant = 0;
  for (const char* c = begin; c != end && significant < 20; ++c)
    if (*c != '.') significant += significant != 0 || *c != '0';
  return significant;
}

// Inlined: for a short number the call and the returned record cost as much
// as the scan.
[[gnu::always_inline]] inline DecimalPrefix ScanDecimalPrefix(std::string_view text) {
  DecimalPrefix p;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* c = begin;
  if (c != end && (*c == '+' || *c == '-')) p.negative = *c++ == '-';
  const char* const mantissa = c;
  for (; c != end && IsDigit(*c); ++c)
    p.digits = p.digits * 10 + static_cast<unsigned>(*c - '0');  // wraps only past 19 digits, then unused
  std::size_t pointLength = 0;
  if (c != end && *c == '.') {
    const char* const fraction = ++c;
    for (; c != end && IsDigit(*c); ++c) p.digits = p.digits * 10 + static_cast<unsigned>(*c - '0');
    p.exponent = -(c - fraction);
    pointLength = 1;
  }
  const std::ptrdiff_t digitCount = c - mantissa - static_cast<std::ptrdiff_t>(pointLength);
  if (digitCount == 0) return {};  // no digit
  // Counted from the first nonzero digit only when leading zeros could matter.
  p.significant = static_cast<int>(std::min<std::ptrdiff_t>(digitCount, 20));
  if (digitCount >= 20) p.significant = SignificantDigits(mantissa, c);
  if (c != end && (*c == 'e' || *c == 'E')) {
    const char* e = c + 1;
    bool negativeExponent = false;
    if (e != end && (*e == '+' || *e == '-')) negativeExponent = *e++ == '-';
    if (e != end && IsDigit(*e)) {
      long value = 0;
      for (; e != end && IsDigit(*e); ++e)
        if (value < 100000) value = value * 10 + (*e - '0');  // far beyond any double either way
      p.exponent += negativeExponent ? -value : value;
      c = e;
    }
  }
  p.length = static_cast<std::size_t>(c - begin);
  return p;
}

// Exactly representable powers of ten.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number beyond the exact products: more digits or a larger power of ten,
// or out of range. Kept out of line, so that the common numbers need none of
// its stack.
[[gnu::cold, gnu::noinline]] double ParseLongOrOutOfRange(std::string_view number) {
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

}  // namespace

std::size_t DecimalPrefixLength(std::string_view text) { return ScanDecimalPrefix(text).length; }

double ParseNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsNumberBlank(text[start])) ++start;
  text.remove_prefix(start);
  const DecimalPrefix prefix = ScanDecimalPrefix(text);
  if (prefix.length == 0) return 0.0;
  // Digits and a power of ten that are both exact doubles give the correctly
  // rounded value in one multiplication or division.
  constexpr std::uint64_t kExactIntegers = std::uint64_t{1} << 53;
  if (prefix.significant <= 19 && prefix.digits <= kExactIntegers) {
    const double digits = static_cast<double>(prefix.digits);
    double value = 0.0;
    bool exact = true;
    if (prefix.digits == 0)
      value = 0.0;
    else if (prefix.exponent >= 0 && prefix.exponent <= 22)
      value = digits * kExactPowersOfTen[prefix.exponent];
    else if (prefix.exponent < 0 && prefix.exponent >= -22)
      value = digits / kExactPowersOfTen[-prefix.exponent];
    else
      exact = false;
    if (exact) return prefix.negative ? -value : value;
  }
  return ParseLongOrOutOfRange(text.substr(0, prefix.length));
}

}  // namespace calc
