// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest-number writer against std::to_chars over as many samples as
// asked for, by hand:
//   sweep_shortest_agreement COUNT [SEED]
// checks COUNT random bit patterns, COUNT short decimals, COUNT whole numbers,
// COUNT / 10,000 decimals for each count of digits and exponent, every whole
// number below 10^8 and every power and limit, prints the counts and the first
// disagreement, and fails on any.
#include <cstdio>
#include <cstdlib>

#include "tests/sweep/shortest_samples.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s COUNT [SEED]\n", argv[0]);
    return 2;
  }
  const long count = std::atol(argv[1]);
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  sweep::testing::ShortestCheck check;
  sweep::testing::RandomBitPatterns(seed, count, check);
  sweep::testing::RandomDecimals(seed, count, check);
  sweep::testing::WholeNumbers(seed, count, check);
  sweep::testing::EveryDigitCountAndExponent(seed, count / 10'000 + 1, check);
  sweep::testing::EveryWholeNumberBelow(100'000'000, check);
  sweep::testing::SpecialValues(check);
  std::printf("%ld doubles checked, %ld disagree with std::to_chars\n", check.checked, check.mismatches);
  if (check.mismatches != 0) std::printf("first: %s\n", check.firstMismatch.c_str());
  return check.mismatches == 0 ? 0 : 1;
}
