// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest-number writer against std::to_chars over as many samples as
// asked for, by hand:
//   sweep_shortest_agreement COUNT [SEED]
// checks COUNT random bit patterns, COUNT short decimals, COUNT whole numbers,
// COUNT / 10,000 decimals for each count of digits and exponent, every whole
// number below 10^8 and every power and limit, prints the counts and the first
// disagreement, and fails on any.
#include "tests/sweep/shortest_samples.h"

int main(int argc, char** argv) {
  using namespace sweep::testing;
  return calc::testing::RunAgreement<ShortestCheck>(argc, argv, "std::to_chars",
                                                    [](std::uint64_t seed, long count, ShortestCheck& check) {
                                                      RandomBitPatterns(seed, count, check);
                                                      RandomDecimals(seed, count, check);
                                                      WholeNumbers(seed, count, check);
                                                      EveryDigitCountAndExponent(seed, count / 10'000 + 1, check);
                                                      EveryWholeNumberBelow(100'000'000, check);
                                                      SpecialValues(check);
                                                    });
}
