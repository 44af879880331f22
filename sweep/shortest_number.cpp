// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep/shortest_number.h"

// The shortest digits come from fmt's Dragonbox, used as headers only, so the
// program needs no fmt library at run time.
#include <fmt/format.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace sweep {
namespace {

constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

const char* DigitPair(std::uint32_t value) { return kDigitPairs + value * 2; }

// 10^0 to 10^19, all that a std::uint64_t holds.
constexpr auto kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// The number of decimal digits of value, at least 1.
int DigitCount(std::uint64_t value) {
  // bit_width * log10(2), which is at most one too many.
  const int guess = (std::bit_width(value | 1) * 1233) >> 12;
  return guess + 1 - (value < kPowersOfTen[guess]);
}

// The eight digits of value < 10^8, leading zeros included. value / 10^6 as a
// fixed-point number with 32 fraction bits, rounded up, holds the first pair
// in its whole part; each product of the fraction with 100 brings out the next
// pair. Rounded up by one unit it is exact for every value below 10^8.
void WriteEightDigits(char* out, std::uint32_t value) {
  constexpr std::uint64_t kScale = ((std::uint64_t{1} << 57) + 999999) / 1000000;  // 2^57 / 10^6, rounded up
  constexpr std::uint64_t kFraction = 0xffffffff;
  std::uint64_t fixed = ((value * kScale) >> 25) + 1;
  const auto nextPair = [&] {
    fixed = (fixed & kFraction) * 100;
    return DigitPair(static_cast<std::uint32_t>(fixed >> 32));
  };
  std::memcpy(out, DigitPair(static_cast<std::uint32_t>(fixed >> 32)), 2);
  std::memcpy(out + 2, nextPair(), 2);
  std::memcpy(out + 4, nextPair(), 2);
  std::memcpy(out + 6, nextPair(), 2);
}

// A shortest significand has at most 17 digits.
constexpr int kMostDigits = 17;

// The digits of value < 10^17 as 17, with leading zeros: the same work
// whatever their number, no branch on it.
void WriteSeventeenDigits(char* out, std::uint64_t value) {
  constexpr std::uint64_t kEight = 100000000;
  const std::uint64_t high = value / kEight;
  out[0] = static_cast<char>('0' + high / kEight);
  WriteEightDigits(out + 1, static_cast<std::uint32_t>(high % kEight));
  WriteEightDigits(out + 9, static_cast<std::uint32_t>(value % kEight));
}

// Copies up to 24 digits as one block of a fixed size, which the compiler
// makes a few moves; what it copies beyond the digits wanted lands within the
// writer's room.
void CopyDigits(char* out, const char* digits) { std::memcpy(out, digits, 24); }

char* WriteInteger(char* out, std::uint64_t value) {
  char digits[kMostDigits + 3 + 24];
  const int count = DigitCount(value);
  // Up to twenty digits: the first three, then seventeen.
  const std::uint64_t head = value / kPowersOfTen[kMostDigits];
  digits[0] = static_cast<char>('0' + head / 100);
  std::memcpy(digits + 1, DigitPair(static_cast<std::uint32_t>(head % 100)), 2);
  WriteSeventeenDigits(digits + 3, value % kPowersOfTen[kMostDigits]);
  const char* start = digits + kMostDigits + 3 - count;
  CopyDigits(out, start);
  return out + count;
}

// A whole number in fixed form is written with every digit of its exact
// value, as printf would ("123456789012345683968", not "...680000").
// The fixed form is chosen only below 1e22, so two parts hold it.
char* WriteWholeNumber(char* out, double magnitude) {
  if (magnitude < 0x1p64) return WriteInteger(out, static_cast<std::uint64_t>(magnitude));
  const auto whole = static_cast<unsigned __int128>(magnitude);
  constexpr std::uint64_t kLowPart = 10000000000000000000u;  // 10^19
  out = WriteInteger(out, static_cast<std::uint64_t>(whole / kLowPart));
  const auto low = static_cast<std::uint64_t>(whole % kLowPart);
  // The low part with all its nineteen digits.
  out[0] = static_cast<char>('0' + low / kPowersOfTen[18]);
  out[1] = static_cast<char>('0' + low / kPowersOfTen[17] % 10);
  char digits[kMostDigits + 24];
  WriteSeventeenDigits(digits, low % kPowersOfTen[17]);
  CopyDigits(out + 2, digits);
  return out + 19;
}

}  // namespace

char* WriteShortestNumber(char* out, double value) {
  if (std::isnan(value)) {
    std::memcpy(out, "nan", 3);
    return out + 3;
  }
  if (std::signbit(value)) *out++ = '-';
  const double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) {
    std::memcpy(out, "inf", 3);
    return out + 3;
  }
  if (magnitude == 0.0) {
    *out = '0';
    return out + 1;
  }
  // magnitude is significand * 10^exponent, the significand without trailing zeros.
  const auto decimal = fmt::detail::dragonbox::to_decimal(magnitude);
  const int exponent = decimal.exponent;
  const int count = DigitCount(decimal.significand);
  const int scientificExponent = exponent + count - 1;

  // d[.ddd]e+XX against ddd000, dd.ddd or 0.00ddd.
  const int scientificLength = count + (count > 1) + 2 + (std::abs(scientificExponent) >= 100 ? 3 : 2);
  const int fixedLength = exponent >= 0 ? count + exponent : -exponent < count ? count + 1 : 2 - exponent;
  if (fixedLength <= scientificLength && exponent >= 0) return WriteWholeNumber(out, magnitude);

  char digitBuffer[kMostDigits + 24];
  WriteSeventeenDigits(digitBuffer, decimal.significand);
  const char* digits = digitBuffer + kMostDigits - count;
  if (fixedLength <= scientificLength) {
    if (-exponent < count) {
      // The whole part, the point, the fraction.
      const int wholeDigits = count + exponent;
      CopyDigits(out, digits);
      out[wholeDigits] = '.';
      CopyDigits(out + wholeDigits + 1, digits + wholeDigits);
      return out + count + 1;
    }
    // "0." and fewer zeros than the exponent form would take.
    std::memcpy(out, "0.000000", 8);
    char* const start = out + 2 - exponent - count;
    CopyDigits(start, digits);
    return start + count;
  }
  // The first digit, the point when more follow, the rest, the exponent.
  out[0] = digits[0];
  out[1] = '.';
  CopyDigits(out + 2, digits + 1);
  char* end = count > 1 ? out + 1 + count : out + 1;
  *end++ = 'e';
  *end++ = scientificExponent < 0 ? '-' : '+';
  const int exponentMagnitude = std::abs(scientificExponent);
  if (exponentMagnitude >= 100) *end++ = static_cast<char>('0' + exponentMagnitude / 100);
  std::memcpy(end, DigitPair(static_cast<std::uint32_t>(exponentMagnitude % 100)), 2);
  return end + 2;
}

std::string ShortestNumber(double value) {
  char text[kShortestNumberRoom];
  return std::string(text, WriteShortestNumber(text, value));
}

}  // namespace sweep
