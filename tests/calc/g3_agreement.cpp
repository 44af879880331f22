// SPDX-License-Identifier: GPL-3.0-or-later
// The %10.3g writer against printf over as many samples as asked for, by hand:
//   calc_g3_agreement COUNT [SEED]
// checks COUNT random bit patterns, COUNT short decimals and every boundary,
// prints the counts and the first disagreement, and fails on any.
#include <cstdio>
#include <cstdlib>

#include "tests/calc/g3_samples.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s COUNT [SEED]\n", argv[0]);
    return 2;
  }
  const long count = std::atol(argv[1]);
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  calc::testing::G3Check check;
  calc::testing::RandomBitPatterns(seed, count, check);
  calc::testing::RandomDecimals(seed, count, check);
  calc::testing::RoundingBoundaries(calc::testing::kLeastDecade, calc::testing::kGreatestDecade, check);
  calc::testing::SpecialValues(check);
  std::printf("%ld doubles checked, %ld disagree with printf\n", check.checked, check.mismatches);
  if (check.mismatches != 0) std::printf("first: %s\n", check.firstMismatch.c_str());
  return check.mismatches == 0 ? 0 : 1;
}
