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

// 10^n for n in [kMinPower, kMaxPower] within an ulp, made by the compiler:
// powers of ten multiplied up in long double, which keeps the error of 308
// steps far below a double's ulp.
constexpr auto kPowersOfTen = [] {
  std::array<double, kMaxPower - kMinPower + 1> t{};
  long double power = 1.0L;
  for (int n = 0; n <= kMaxPower; ++n, power *= 10.0L) {
    t[n - kMinPower] = static_cast<double>(power);
    t[-n - kMinPower] = static_cast<double>(1.0L / power);
  }
  return t;
}();

// a * 10^n to within a few ulps; n goes up to 326 for the smallest subnormals,
// beyond the table, so those take two steps.
double ScaleByPowerOfTen(double a, int n) {
  const double* p = kPowersOfTen.data() - kMinPower;
  if (n > kMaxPower) return (a * p[18]) * p[n - 18];
  return a * p[n];
}

// Where a field's text is put together: the text goes after kG3Width blanks,
// so the field is the kG3Width characters that end with it.
struct FieldBuffer {
  char chars[2 * kG3Width];
  FieldBuffer() { std::memcpy(chars, "          ", kG3Width); }
  char* text() { return chars + kG3Width; }
  char* CopyTo(char* out, std::size_t length) const {
    std::memcpy(out, chars + length, kG3Width);
    return out + kG3Width;
  }
};

// The rare fields are kept out of line, so that WriteG3's common path needs
// no frame for them.
[[gnu::cold, gnu::noinline]] char* Field(char* out, std::string_view text) {
  FieldBuffer field;
  std::memcpy(field.text(), text.data(), text.size());
  return field.CopyTo(out, text.size());
}

// The exact conversion, for a value whose three-digit rounding is too close to
// call from the scaled approximation: to_chars with a precision is printf's
// %.3g in the C locale, digit for digit.
[[gnu::cold, gnu::noinline]] char* ExactField(char* out, double value) {
  FieldBuffer field;
  const auto result = std::to_chars(field.text(), field.text() + kG3Width, value, std::chars_format::general, 3);
  return field.CopyTo(out, static_cast<std::size_t>(result.ptr - field.text()));
}

// The three digits of each d in 100..999 and how many remain once trailing
// zeros are dropped; the two digits of each exponent below 100.
struct ThreeDigits {
  char c[3];
  int significant;
};

constexpr auto kThreeDigits = [] {
  std::array<ThreeDigits, 1000> t{};
  for (int d = 100; d < 1000; ++d) {
    ThreeDigits& g = t[d];
    g.c[0] = static_cast<char>('0' + d / 100);
    g.c[1] = static_cast<char>('0' + d / 10 % 10);
    g.c[2] = static_cast<char>('0' + d % 10);
    g.significant = g.c[2] != '0' ? 3 : g.c[1] != '0' ? 2 : 1;
  }
  return t;
}();

constexpr auto kTwoDigits = [] {
  std::array<char, 200> t{};
  for (int e = 0; e < 100; ++e) {
    t[2 * e] = static_cast<char>('0' + e / 10);
    t[2 * e + 1] = static_cast<char>('0' + e % 10);
  }
  return t;
}();

// The text of %.3g for three significant digits d (100..999) and the decimal
// exponent k of the first one, trailing zeros dropped; returns its length.
// Digits are stored at fixed places and the length then leaves out what is
// dropped, so s needs room for 10 characters whatever the length.
std::size_t G3Text(char* s, bool negative, int d, int k) {
  const ThreeDigits& g = kThreeDigits[d];
  const int sign = negative ? 1 : 0;
  s[0] = '-';
  char* t = s + sign;
  int length = 0;
  if (k < -4 || k >= 3) {
    t[0] = g.c[0], t[1] = '.', t[2] = g.c[1], t[3] = g.c[2];
    char* e = t + (g.significant > 1 ? 1 + g.significant : 1);
    e[0] = 'e';
    e[1] = k < 0 ? '-' : '+';
    int magnitude = k < 0 ? -k : k;
    if (magnitude >= 100) *(e++ + 2) = static_cast<char>('0' + magnitude / 100), magnitude %= 100;
    std::memcpy(e + 2, &kTwoDigits[2 * magnitude], 2);
    length = static_cast<int>(e + 4 - t);
  } else if (k == 2) {
    t[0] = g.c[0], t[1] = g.c[1], t[2] = g.c[2];
    length = 3;
  } else if (k == 1) {
    t[0] = g.c[0], t[1] = g.c[1], t[2] = '.', t[3] = g.c[2];
    length = g.significant == 3 ? 4 : 2;
  } else if (k == 0) {
    t[0] = g.c[0], t[1] = '.', t[2] = g.c[1], t[3] = g.c[2];
    length = g.significant == 1 ? 1 : 1 + g.significant;
  } else {  // "0." and -k - 1 zeros before the digits
    std::memcpy(t, "0.000", 5);
    t[1 - k] = g.c[0], t[2 - k] = g.c[1], t[3 - k] = g.c[2];
    length = 1 - k + g.significant;
  }
  return static_cast<std::size_t>(sign + length);
}

}  // namespace

char* WriteG3(char* out, double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7ff) {
    if (fraction != 0) return Field(out, "nan");
    return Field(out, negative ? "-inf" : "inf");
  }
  if (biased == 0 && fraction == 0) return Field(out, negative ? "-0" : "0");

  // The binary exponent gives the decimal one to within one: floor(e2 log10 2)
  // (78913 / 2^18 is log10 2 closely enough for every double's e2).
  const int e2 = biased != 0 ? biased - 1023 : (63 - std::countl_zero(fraction)) - 1074;
  int k = (e2 * 78913) >> 18;
  const double a = std::fabs(value);
  double scaled = ScaleByPowerOfTen(a, 2 - k);
  if (scaled >= 1000.0) scaled = ScaleByPowerOfTen(a, 2 - ++k);
  // scaled is a / 10^(k-2) in [100, 1000) to within 1e-12; near either end
  // of that range both readings of k give the same text, "1" then k's zeros.
  const int whole = static_cast<int>(scaled);
  const double rest = scaled - whole;
  if (std::fabs(rest - 0.5) < 1e-9) return ExactField(out, value);  // a tie, or too close to one to tell
  int d = whole + (rest > 0.5 ? 1 : 0);
  if (d == 1000) d = 100, ++k;
  FieldBuffer field;
  return field.CopyTo(out, G3Text(field.text(), negative, d, k));
}

std::string FormatG3(double value) {
  std::string text(kG3Width, ' ');
  WriteG3(text.data(), value);
  return text;
}

std::string TextFormat::Expand(std::initializer_list<FormatArgument> arguments) const {
  std::string out(Length(arguments) + kWriteSlack, '\0');
  out.resize(static_cast<std::size_t>(Write(out.data(), arguments) - out.data()));
  return out;
}

namespace {

// n bytes copied in whole blocks, fewer calls than exact copies of a few
// dozen bytes: both sides have a block's room past n.
char* CopyBlocks(char* to, const char* from, std::size_t n) {
  constexpr std::size_t kBlock = TextFormat::kWriteSlack;
  for (std::size_t i = 0; i < n; i += kBlock) std::memcpy(to + i, from + i, kBlock);
  return to + n;
}

}  // namespace

std::size_t TextFormat::Length(std::initializer_list<FormatArgument> arguments) const {
  const int given = std::min(count_, static_cast<int>(arguments.size()));
  const FormatArgument* argument = arguments.begin();
  std::size_t length = length_;
  for (int i = 0; i < given; ++i)
    if (const auto* label = std::get_if<std::string_view>(&argument[i]); label && !conversions_[i].number)
      length += label->size();
  return length;
}

char* TextFormat::Write(char* out, std::initializer_list<FormatArgument> arguments) const {
  const int given = std::min(count_, static_cast<int>(arguments.size()));
  const FormatArgument* argument = arguments.begin();
  // One pass: the text up to each conversion, then its value; a conversion
  // without its value keeps the text's blank field or empty label.
  char* p = out;
  std::size_t from = 0;
  for (int i = 0; i < given; ++i) {
    const Conversion& conversion = conversions_[i];
    if (conversion.number) {
      if (const auto* number = std::get_if<double>(&argument[i])) {
        p = WriteG3(CopyBlocks(p, text_.data() + from, conversion.at - from), *number);
        from = conversion.at + kG3Width;
      }
    } else if (const auto* label = std::get_if<std::string_view>(&argument[i])) {
      p = std::copy(label->begin(), label->end(), CopyBlocks(p, text_.data() + from, conversion.at - from));
      from = conversion.at;
    }
  }
  return CopyBlocks(p, text_.data() + from, length_ - from);
}

}  // namespace calc
