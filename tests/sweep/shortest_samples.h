// SPDX-License-Identifier: GPL-3.0-or-later
// Doubles that reach every path of the shortest-number writer, and the check
// of one against std::to_chars. Shared by the unit test and by
// sweep_shortest_agreement, which runs the same kinds of samples in any number.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "sweep/shortest_number.h"
#include "tests/calc/g3_samples.h"

namespace sweep::testing {

using calc::testing::Around;
using calc::testing::Decimal;
using calc::testing::RandomBitPatterns;
using calc::testing::RandomDecimals;
using calc::testing::SampleRandom;
using calc::testing::SpecialValues;

// std::to_chars' shortest text, with every NaN as "nan" (the writer drops a
// NaN's sign).
inline std::string ToCharsShortest(double value) {
  if (std::isnan(value)) return "nan";
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The writer against std::to_chars; also wrong when it touched a byte beyond
// the room it may use.
struct ShortestCheck : calc::testing::Disagreements {
  void operator()(double value) {
    constexpr char kUntouched = '\x7f';
    char buffer[kShortestNumberRoom + 16];
    std::memset(buffer, kUntouched, sizeof buffer);
    const std::string written(buffer, WriteShortestNumber(buffer, value));
    bool roomKept = true;
    for (std::size_t i = kShortestNumberRoom; i < sizeof buffer; ++i) roomKept = roomKept && buffer[i] == kUntouched;
    const std::string expected = ToCharsShortest(value);
    Count(value, written == expected && roomKept, written, "std::to_chars", expected,
          roomKept ? "" : ", written beyond its room");
  }
};

// Decimals of 1 to 17 significant digits at every decimal exponent a double
// reaches, either sign, with their neighbours, perCell random ones for each
// count of digits and exponent: every place of the point, and where the fixed
// and the exponent form trade places.
template <class Check>
void EveryDigitCountAndExponent(std::uint64_t seed, long perCell, Check& check) {
  SampleRandom random(seed);
  for (int digits = 1; digits <= 17; ++digits) {
    const auto low = static_cast<long long>(std::pow(10.0, digits - 1));
    for (int exponent = -345; exponent <= 310; ++exponent)
      for (long i = 0; i < perCell; ++i) {
        const long long mantissa = low + random.Below(9 * low);
        const double value = Decimal(mantissa, exponent - digits + 1);
        Around(random.Below(2) != 0 ? -value : value, 1, check);
      }
  }
}

// Whole numbers, where the fixed form writes every digit of the exact value:
// from 2^53 up to 10^23, where it gives way to the exponent form, and below
// 2^53 with trailing zeros.
template <class Check>
void WholeNumbers(std::uint64_t seed, long count, Check& check) {
  SampleRandom random(seed);
  for (long i = 0; i < count; ++i) {
    const auto mantissa = static_cast<double>(random.Next() >> 11);
    check(std::ldexp(mantissa, static_cast<int>(random.Below(24))));
    const double small = std::floor(std::ldexp(mantissa, -static_cast<int>(random.Below(53))));
    check(small * std::pow(10.0, static_cast<double>(random.Below(6))));
  }
}

// Every whole number from 0 to limit - 1: every group of eight digits.
template <class Check>
void EveryWholeNumberBelow(long limit, Check& check) {
  for (long i = 0; i < limit; ++i) check(static_cast<double>(i));
}

}  // namespace sweep::testing
