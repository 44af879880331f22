// SPDX-License-Identifier: GPL-3.0-or-later
// The core's squares and cubes must be the C library's pow on every build type:
// an optimiser that folds pow(x, 2.0) into x * x changes the last bit for about
// one argument in a thousand, and Debug and Release builds then disagree.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/sdof_terms.h"

namespace calc {
namespace {

TEST(Exactness, SquaresAndCubesAreTheLibraryPow) {
  // Called through a volatile pointer so the compiler cannot fold the reference.
  double (*volatile libraryPow)(double, double) = std::pow;
  int squaresDifferingFromProduct = 0;
  double x = 0.5;
  for (int i = 0; i < 100000; ++i) {
    x = x * 1.0001234567 + 1e-7;
    ASSERT_EQ(Square(x), libraryPow(x, 2.0)) << x;
    ASSERT_EQ(Cube(x), libraryPow(x, 3.0)) << x;
    if (libraryPow(x, 2.0) != x * x) ++squaresDifferingFromProduct;
  }
  // The check above is only meaningful where pow and x * x do differ.
  EXPECT_GT(squaresDifferingFromProduct, 0);
}

}  // namespace
}  // namespace calc
