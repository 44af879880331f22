// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest-number writer against std::to_chars over millions of doubles
// (sweep_shortest_agreement runs more by hand), and the texts a reader sees.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "tests/sweep/shortest_samples.h"

namespace sweep {
namespace {

using testing::ShortestCheck;

// Checks the writer against a table of fixed texts and then against std::to_chars on generated
// samples. In the comparisons one ShortestCheck goes through the generators, gathers their
// disagreements, and is judged once at the end, with the first one in the message. The seeds are
// fixed, so each run repeats the same samples.
TEST(ShortestNumber, WritesTheFormsAReaderSees) {
  struct Case {
    double value;
    const char* text;
  };
  // The shorter form wins, and the fixed one on a tie: 0.001 ties with 1e-03 and stays fixed,
  // while 1e-04 beats 0.0001. The 21 digits of 123456789012345683968 beat an exponent form of 22
  // characters.
  const Case cases[] = {
      {0.1, "0.1"},
      {1e-50, "1e-50"},
      {100.0, "100"},
      {1e6, "1e+06"},
      {0.001, "0.001"},
      {1e-4, "1e-04"},
      {123456.789, "123456.789"},
      {1.2345678901234568e+20, "123456789012345683968"},
      {1e22, "1e+22"},
      {-0.0, "-0"},
      {DBL_TRUE_MIN, "5e-324"},
      {-DBL_MIN, "-2.2250738585072014e-308"},
      {DBL_MAX, "1.7976931348623157e+308"},
      {HUGE_VAL, "inf"},
      {-HUGE_VAL, "-inf"},
      {-std::nan(""), "nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortestNumber(c.value), c.text);
}

TEST(ShortestNumber, AgreesWithToCharsOnRandomBitPatterns) {
  ShortestCheck check;
  testing::RandomBitPatterns(1, 1'000'000, check);
  EXPECT_EQ(check.mismatches, 0) << check.firstMismatch;
}

TEST(ShortestNumber, AgreesWithToCharsOnDecimalsOfEveryLengthAndExponent) {
  ShortestCheck check;
  testing::RandomDecimals(2, 300'000, check);
  // 17 digit counts, 656 exponents and 8 samples each make 89,216 decimals, before their
  // neighbours are added.
  testing::EveryDigitCountAndExponent(3, 8, check);
  EXPECT_EQ(check.mismatches, 0) << check.firstMismatch;
}

TEST(ShortestNumber, AgreesWithToCharsOnWholeNumbersPowersAndLimits) {
  ShortestCheck check;
  testing::WholeNumbers(4, 200'000, check);
  testing::EveryWholeNumberBelow(100'000, check);
  testing::SpecialValues(check);
  EXPECT_EQ(check.mismatches, 0) << check.firstMismatch;
}

}  // namespace
}  // namespace sweep
