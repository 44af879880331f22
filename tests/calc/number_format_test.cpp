// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "calc/number_format.h"
#include "tests/calc/comma_locale.h"
#include "tests/calc/g3_samples.h"

namespace calc {
namespace {

struct FormatCase {
  double value;
  const char* printed;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " -> \"" << c.printed << '"'; }

class FormatG3Table : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatG3Table, PrintsLikePercent10Point3g) { EXPECT_EQ(FormatG3(GetParam().value), GetParam().printed); }

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Values, FormatG3Table,
    ::testing::Values(
        // Three significant digits, right-aligned in ten characters.
        FormatCase{1.33038, "      1.33"}, FormatCase{10.0499, "        10"}, FormatCase{0.0666, "    0.0666"},
        FormatCase{-0.337, "    -0.337"}, FormatCase{90.0, "        90"}, FormatCase{0.5, "       0.5"},
        FormatCase{0.0, "         0"}, FormatCase{-0.0, "        -0"}, FormatCase{999.4, "       999"},
        // Exponent form when the rounded exponent is below -4 or at least 3.
        FormatCase{999.5, "     1e+03"}, FormatCase{1234.0, "  1.23e+03"}, FormatCase{0.0001, "    0.0001"},
        FormatCase{0.00009999, "    0.0001"}, FormatCase{0.00009994, "  9.99e-05"}, FormatCase{2.58e-06, "  2.58e-06"},
        FormatCase{1.5e100, "  1.5e+100"}, FormatCase{-1.23456e-300, "-1.23e-300"},
        FormatCase{4.9406564584124654e-324, " 4.94e-324"},
        // Non-finite values.
        FormatCase{kInf, "       inf"}, FormatCase{-kInf, "      -inf"}, FormatCase{kNaN, "       nan"},
        FormatCase{-kNaN, "       nan"}));

TEST(FormatG3, AgreesWithPrintfInTheCLocaleOverManyMagnitudes) {
  for (double value = 1e-30; value < 1e30; value *= 3.7) {
    for (double v : {value, -value, value * 1.0005}) {
      char expected[64];
      std::snprintf(expected, sizeof expected, "%10.3g", v);
      EXPECT_EQ(FormatG3(v), expected);
    }
  }
}

// The writer against printf itself over millions of doubles (calc_g3_agreement
// runs the same samples in any number, by hand).
TEST(WriteG3, AgreesWithPrintfOnRandomBitPatterns) {
  testing::G3Check check;
  testing::RandomBitPatterns(1, 500000, check);
  EXPECT_EQ(check.mismatches, 0) << check.firstMismatch;
}

TEST(WriteG3, AgreesWithPrintfOnShortDecimals) {
  testing::G3Check check;
  testing::RandomDecimals(1, 500000, check);
  EXPECT_EQ(check.mismatches, 0) << check.firstMismatch;
}

// In two halves, which the test command runs side by side.
TEST(WriteG3, AgreesWithPrintfAtEveryRoundingBoundaryBelowOne) {
  testing::G3Check check;
  testing::RoundingBoundaries(testing::kLeastDecade, -1, check);
  EXPECT_EQ(check.mismatches, 0) << check.firstMismatch;
}

TEST(WriteG3, AgreesWithPrintfAtEveryRoundingBoundaryFromOne) {
  testing::G3Check check;
  testing::RoundingBoundaries(0, testing::kGreatestDecade, check);
  EXPECT_EQ(check.mismatches, 0) << check.firstMismatch;
}

TEST(WriteG3, AgreesWithPrintfOnPowersLimitsAndNonFiniteValues) {
  testing::G3Check check;
  testing::SpecialValues(check);
  EXPECT_EQ(check.mismatches, 0) << check.firstMismatch;
}

TEST(FormatG3, IgnoresTheProcessLocale) {
  testing::CommaLocale comma;
  ASSERT_TRUE(comma.active()) << "de_DE.UTF-8 is not installed (scripts/install-deps generates it)";
  char localized[32];
  std::snprintf(localized, sizeof localized, "%10.3g", 1.33038);
  ASSERT_STREQ(localized, "      1,33");  // what plain printf writes here
  EXPECT_EQ(FormatG3(1.33038), "      1.33");
  EXPECT_EQ(FormatG3(2.58e-06), "  2.58e-06");
}

TEST(TextFormat, ExpandsNumbersAndLabelsInOrder) {
  constexpr TextFormat kNumbersAndLabels("%s =%10.3g %s \r\n =%10.3g%s");
  EXPECT_EQ(
      kNumbersAndLabels.Expand({std::string_view("x"), 0.5, std::string_view("mm"), -2e-300, std::string_view("")}),
      "x =       0.5 mm \r\n =   -2e-300");
  EXPECT_EQ(TextFormat("no conversions 100%").Expand({}), "no conversions 100%");
}

constexpr auto kAsciiCharacters = [] {
  std::array<char, 128> characters{};
  for (int c = 0; c < 128; ++c) characters[c] = static_cast<char>(c);
  return characters;
}();

// A line break as the two characters "\n", tabs as "\t", the rest as they are.
constexpr std::string_view Escaped(char c) {
  return c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string_view(&kAsciiCharacters[c], 1);
}

// Only the format's own characters take the form; labels and numbers are
// written as they are, and a field is where the form put it.
TEST(TextFormat, WritesItsOwnCharactersInTheGivenForm) {
  constexpr TextFormat kFormat("\tx =%10.3g %s\n =\t%10.3g", Escaped);
  EXPECT_EQ(kFormat.Expand({0.5, std::string_view("m\tm"), -2e-300}), "\\tx =       0.5 m\tm\\n =\\t   -2e-300");
}

TEST(TextFormat, LeavesAFieldBlankAndALabelEmptyWithoutItsArgument) {
  constexpr TextFormat kFormat(" =%10.3g %s|");
  EXPECT_EQ(kFormat.Expand({1.5}), " =       1.5 |");
  EXPECT_EQ(kFormat.Expand({std::string_view("mm"), 1.5}), " =           |");
}

}  // namespace
}  // namespace calc
