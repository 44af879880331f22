// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "calc/parse_number.h"
#include "tests/calc/comma_locale.h"

namespace calc {
namespace {

struct ParseCase {
  const char* text;
  double value;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseNumberTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTable, ReadsTheDecimalPrefix) {
  const ParseCase& c = GetParam();
  const double got = ParseNumber(c.text);
  EXPECT_EQ(got, c.value) << '"' << c.text << '"';
  EXPECT_EQ(std::signbit(got), std::signbit(c.value)) << '"' << c.text << '"';
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberTable,
                         ::testing::Values(
                             // Plain numbers, signs, points.
                             ParseCase{"10", 10.0}, ParseCase{"+2.5", 2.5}, ParseCase{"-3", -3.0}, ParseCase{".5", 0.5},
                             ParseCase{"5.", 5.0}, ParseCase{"0.1", 0.1}, ParseCase{"-0", -0.0},
                             // Leading white space of every kind is skipped; trailing text ignored.
                             ParseCase{"  12xyz", 12.0}, ParseCase{"\t\n\v\f\r 7", 7.0}, ParseCase{"8 9", 8.0},
                             ParseCase{"1.2.3", 1.2},
                             // Exponents; an incomplete exponent is not part of the number.
                             ParseCase{"1e-50", 1e-50}, ParseCase{"9E-51", 9e-51}, ParseCase{"2.5e+2", 250.0},
                             ParseCase{"3e", 3.0}, ParseCase{"3e+", 3.0}, ParseCase{"4E-x", 4.0}, ParseCase{"1d3", 1.0},
                             // No prefix reads as 0.
                             ParseCase{"", 0.0}, ParseCase{"   ", 0.0}, ParseCase{"abc", 0.0}, ParseCase{"+", 0.0},
                             ParseCase{"-.", 0.0}, ParseCase{".e1", 0.0}, ParseCase{"- 5", 0.0},
                             // The comma ends the number.
                             ParseCase{"2,5", 2.0},
                             // Fringe: written infinities, NaN and hexadecimal are not decimal numbers.
                             ParseCase{"inf", 0.0}, ParseCase{"-Infinity", 0.0}, ParseCase{"nan", 0.0},
                             ParseCase{"0x1A", 0.0}, ParseCase{"0x1p3", 0.0},
                             // Out of range: signed infinity, or the nearest subnormal or zero.
                             ParseCase{"1e999", kInf}, ParseCase{"-1e999", -kInf}, ParseCase{"1e-400", 0.0},
                             ParseCase{"-1e-400", -0.0}, ParseCase{"4.9406564584124654e-324", 4.9406564584124654e-324},
                             // Correct rounding of long mantissas.
                             ParseCase{"3.14159265358979323846264338327950288", 3.141592653589793},
                             ParseCase{"141.4213562", 141.4213562}));

// Short decimals take the one-operation path and the others from_chars; both
// must be strtod's double, bit for bit, over every shape the grammar allows.
TEST(ParseNumber, ReadsWhatStrtodReadsOverRandomDecimalTexts) {
  std::mt19937_64 random(13);
  auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
  auto digits = [&](unsigned count) {
    std::string d;
    for (unsigned i = 0; i < count; ++i) d += static_cast<char>('0' + below(10));
    return d;
  };
  for (int i = 0; i < 100000; ++i) {
    std::string text;
    if (below(4) == 0) text += "+-"[below(2)];
    text += digits(below(22));
    if (below(2) != 0) text += '.' + digits(below(22));
    if (below(2) != 0) {
      text += "eE"[below(2)];
      if (below(2) != 0) text += "+-"[below(2)];
      text += digits(below(2) != 0 ? 1 + below(2) : below(5));
    }
    if (below(4) == 0) text += "z1";  // trailing text (not "x": "0x1" is hexadecimal to strtod)
    const double expected = std::strtod(text.c_str(), nullptr);
    const double got = ParseNumber(text);
    ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << '"' << text << "\": " << got << ", strtod " << expected;
  }
}

TEST(ParseNumber, IgnoresTheProcessLocale) {
  testing::CommaLocale comma;
  ASSERT_TRUE(comma.active()) << "de_DE.UTF-8 is not installed (scripts/install-deps generates it)";
  EXPECT_EQ(ParseNumber("2.5"), 2.5);
  EXPECT_EQ(ParseNumber("2,5"), 2.0);
  EXPECT_EQ(ParseNumber("1.5e3"), 1500.0);
}

}  // namespace
}  // namespace calc
