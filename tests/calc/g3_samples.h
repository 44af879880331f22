// SPDX-License-Identifier: GPL-3.0-or-later
// Doubles that reach every path of the %10.3g writer, and the check of one
// against the C library's printf. Shared by the unit test and by
// calc_g3_agreement, which runs the same kinds of samples in any number.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/number_format.h"

namespace calc::testing {

// printf's %10.3g, with every NaN as "nan" (the writer drops a NaN's sign).
inline std::string PrintfG3(double value) {
  if (std::isnan(value)) return "       nan";
  char text[32];
  std::snprintf(text, sizeof text, "%10.3g", value);
  return text;
}

// How many values a check saw and how many it found wrong, with the first of
// those: its bits, the writer's text and the reference's.
struct Disagreements {
  long checked = 0;
  long mismatches = 0;
  std::string firstMismatch;

  // Counts the value, and records it when the writer's text is wrong.
  void Count(double value, bool right, const std::string& written, const char* reference, const std::string& expected,
             const char* remark = "") {
    ++checked;
    if (right || mismatches++ != 0) return;
    char bits[48];
    std::snprintf(bits, sizeof bits, "%a", value);
    firstMismatch = std::string(bits) + ": \"" + written + "\", " + reference + " \"" + expected + '"' + remark;
  }
};

// The main of a by-hand agreement program, "NAME COUNT [SEED]": feeds
// samples(seed, count, check) to a Check, prints the counts and the first
// disagreement with the reference, and fails on any.
template <class Check, class Samples>
int RunAgreement(int argc, char** argv, const char* reference, const Samples& samples) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s COUNT [SEED]\n", argv[0]);
    return 2;
  }
  const long count = std::atol(argv[1]);
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  Check check;
  samples(seed, count, check);
  std::printf("%ld doubles checked, %ld disagree with %s\n", check.checked, check.mismatches, reference);
  if (check.mismatches != 0) std::printf("first: %s\n", check.firstMismatch.c_str());
  return check.mismatches == 0 ? 0 : 1;
}

// The writer against printf.
struct G3Check : Disagreements {
  void operator()(double value) {
    char written[kG3Width];
    WriteG3(written, value);
    const std::string expected = PrintfG3(value);
    Count(value, expected.size() == kG3Width && std::memcmp(written, expected.data(), kG3Width) == 0,
          std::string(written, kG3Width), "printf", expected);
  }
};

// splitmix64: a fixed sequence for a seed, the same on every machine.
class SampleRandom {
 public:
  explicit SampleRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }
  long Below(long n) { return static_cast<long>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

inline double FromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline double Decimal(long long mantissa, int exponent) {
  char text[48];
  std::snprintf(text, sizeof text, "%llde%d", mantissa, exponent);
  return std::strtod(text, nullptr);
}

// Uniformly random bit patterns: every exponent, subnormals, NaNs, infinities.
template <class Check>
void RandomBitPatterns(std::uint64_t seed, long count, Check& check) {
  SampleRandom random(seed);
  for (long i = 0; i < count; ++i) check(FromBits(random.Next()));
}

// The doubles nearest to short decimals, 1 to 7 digits at every decimal
// exponent a double reaches, either sign: where ties and near-ties are.
template <class Check>
void RandomDecimals(std::uint64_t seed, long count, Check& check) {
  SampleRandom random(seed);
  static constexpr long long kLimits[] = {10, 100, 1000, 10000, 100000, 1000000, 10000000};
  for (long i = 0; i < count; ++i) {
    const long long mantissa = random.Below(kLimits[random.Below(7)]);
    const int exponent = static_cast<int>(random.Below(650)) - 330;
    const double value = Decimal(mantissa, exponent);
    check(random.Below(2) != 0 ? -value : value);
  }
}

// x and the ulps either side of it.
template <class Check>
void Around(double x, int ulps, Check& check) {
  double below = x, above = x;
  check(x);
  for (int i = 0; i < ulps; ++i) {
    below = std::nextafter(below, -HUGE_VAL);
    above = std::nextafter(above, HUGE_VAL);
    check(below);
    check(above);
  }
}

// The decades that hold the doubles: 1e-324 (the least subnormal is 4.9e-324)
// to 1e308.
inline constexpr int kLeastDecade = -324;
inline constexpr int kGreatestDecade = 308;

// Every rounding boundary of three digits, (d + 0.5) 10^(e-2) for d in
// 100..999, in the decades e of [from, to], with its neighbours.
template <class Check>
void RoundingBoundaries(int from, int to, Check& check) {
  for (int e = from; e <= to; ++e)
    for (long long d = 1000; d < 10000; d += 10) Around(Decimal(d + 5, e - 3), 1, check);
}

// Every power of ten and of two with its neighbours; the decades' ends where
// the exponent form starts and stops (9.995e-5, 0.0001, 999.5, 1e15), exact
// ties, the limits of the doubles, zeros and the non-finite values.
template <class Check>
void SpecialValues(Check& check) {
  for (int e = -324; e <= 308; ++e) Around(Decimal(1, e), 2, check);
  for (int e = -1074; e <= 1023; ++e) Around(std::ldexp(1.0, e), 2, check);
  for (double x : {9.995e-5, 9.9949999999999e-5, 0.0001, 999.5, 999.49999999999, 1e15, 1e3, 1e-4, 1e-5, 0.5, 1.5, 2.5,
                   0.125, 1.125, 0.0125, DBL_MIN, DBL_MAX, DBL_TRUE_MIN, DBL_EPSILON})
    for (double sign : {1.0, -1.0}) Around(sign * x, 2, check);
  for (double x : {0.0, -0.0, HUGE_VAL, -HUGE_VAL, std::nan(""), -std::nan("")}) check(x);
}

}  // namespace calc::testing
