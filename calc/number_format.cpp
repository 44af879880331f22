// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace calc {
namespace {

constexpr int kMinPower = -308;
constexpr int kMaxPower = 308;

// 10^n for n in [kMinPower, kMaxPower], each within an ulp of the exact power.
const double* PowersOfTen() {
  static const auto table = [] {
    std::array<double, kMaxPower - kMinPower + 1> t{};
    for (int n = kMinPower; n <= kMaxPower; ++n) t[n - kMinPower] = std::pow(10.0, n);
    return t;
  }();
  return table.data() - kMinPower;
}

// a * 10^n to within a few ulps; n goes up to 326 for the smallest subnormals,
// beyond the table, so those take two steps.
double ScaleByPowerOfTen(double a, int n) {
  const double* p = PowersOfTen();
  if (n > kMaxPower) return (a * p[18]) * p[n - 18];
  return a * p[n];
}

// Right-aligns the text of length n (at most kG3Width) in the field at out.
char* Field(char* out, const char* text, std::size_t n) {
  std::memset(out, ' ', kG3Width - n);
  std::memcpy(out + (kG3Width - n), text, n);
  return out + kG3Width;
}

// The exact conversion, for a value whose three-digit rounding is too close to
// call from the scaled approximation: to_chars with a precision is printf's
// %.3g in the C locale, digit for digit.
char* ExactField(char* out, double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 3);
  return Field(out, text, static_cast<std::size_t>(result.ptr - text));
}

// The digits of %.3g for three significant digits d (100..999) and the decimal
// exponent k of the first one, trailing zeros dropped.
std::size_t G3Text(char* s, bool negative, int d, int k) {
  const char digits[3] = {static_cast<char>('0' + d / 100), static_cast<char>('0' + d / 10 % 10),
                          static_cast<char>('0' + d % 10)};
  const int significant = digits[2] != '0' ? 3 : digits[1] != '0' ? 2 : 1;
  std::size_t n = 0;
  if (negative) s[n++] = '-';
  if (k < -4 || k >= 3) {
    s[n++] = digits[0];
    if (significant > 1) {
      s[n++] = '.';
      for (int i = 1; i < significant; ++i) s[n++] = digits[i];
    }
    s[n++] = 'e';
    s[n++] = k < 0 ? '-' : '+';
    const int e = k < 0 ? -k : k;
    if (e >= 100) s[n++] = static_cast<char>('0' + e / 100);
    s[n++] = static_cast<char>('0' + e / 10 % 10);
    s[n++] = static_cast<char>('0' + e % 10);
  } else if (k >= 0) {
    for (int i = 0; i <= k; ++i) s[n++] = digits[i];
    if (significant > k + 1) {
      s[n++] = '.';
      for (int i = k + 1; i < significant; ++i) s[n++] = digits[i];
    }
  } else {
    s[n++] = '0';
    s[n++] = '.';
    for (int i = -1; i > k; --i) s[n++] = '0';
    for (int i = 0; i < significant; ++i) s[n++] = digits[i];
  }
  return n;
}

}  // namespace

char* WriteG3(char* out, double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7ff) {
    if (fraction != 0) return Field(out, "nan", 3);
    return negative ? Field(out, "-inf", 4) : Field(out, "inf", 3);
  }
  if (biased == 0 && fraction == 0) return negative ? Field(out, "-0", 2) : Field(out, "0", 1);

  // The binary exponent gives the decimal one to within one: floor(e2 log10 2)
  // (78913 / 2^18 is log10 2 closely enough for every double's e2).
  const int e2 = biased != 0 ? biased - 1023 : (63 - std::countl_zero(fraction)) - 1074;
  int k = (e2 * 78913) >> 18;
  const double a = std::fabs(value);
  double scaled = ScaleByPowerOfTen(a, 2 - k);
  if (scaled >= 1000.0) scaled = ScaleByPowerOfTen(a, 2 - ++k);
  // scaled is a / 10^(k-2) in [100, 1000) to within 1e-12; near either end
  // of that range both readings of k give the same text, "1" then k's zeros.
  const double whole = std::floor(scaled);
  const double rest = scaled - whole;
  if (std::fabs(rest - 0.5) < 1e-9) return ExactField(out, value);  // a tie, or too close to one to tell
  int d = static_cast<int>(whole) + (rest > 0.5 ? 1 : 0);
  if (d == 1000) d = 100, ++k;
  char text[16];
  return Field(out, text, G3Text(text, negative, d, k));
}

std::string FormatG3(double value) {
  std::string text(kG3Width, ' ');
  WriteG3(text.data(), value);
  return text;
}

std::string TextFormat::Expand(std::initializer_list<FormatArgument> arguments) const {
  const int substituted = std::min(count_, static_cast<int>(arguments.size()));
  std::size_t size = format_.size();
  for (int i = 0; i < substituted; ++i) {
    const FormatArgument& argument = arguments.begin()[i];
    if (conversions_[i].number)
      size = size - kNumber.size() + kG3Width;
    else
      size = size - kText.size() + std::get<std::string_view>(argument).size();
  }
  std::string out(size, '\0');
  char* p = out.data();
  std::size_t from = 0;
  for (int i = 0; i < substituted; ++i) {
    const Conversion& c = conversions_[i];
    p = std::copy(format_.data() + from, format_.data() + c.at, p);
    const FormatArgument& argument = arguments.begin()[i];
    if (c.number) {
      p = WriteG3(p, std::get<double>(argument));
      from = c.at + kNumber.size();
    } else {
      const std::string_view text = std::get<std::string_view>(argument);
      p = std::copy(text.begin(), text.end(), p);
      from = c.at + kText.size();
    }
  }
  std::copy(format_.data() + from, format_.data() + format_.size(), p);
  return out;
}

std::string FormatText(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  return TextFormat(format).Expand(arguments);
}

}  // namespace calc
