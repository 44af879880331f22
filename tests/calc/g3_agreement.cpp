// SPDX-License-Identifier: GPL-3.0-or-later
// The %10.3g writer against printf over as many samples as asked for, by hand:
//   calc_g3_agreement COUNT [SEED]
// checks COUNT random bit patterns, COUNT short decimals and every boundary,
// prints the counts and the first disagreement, and fails on any.
#include "tests/calc/g3_samples.h"

int main(int argc, char** argv) {
  using namespace calc::testing;
  return RunAgreement<G3Check>(argc, argv, "printf", [](std::uint64_t seed, long count, G3Check& check) {
    RandomBitPatterns(seed, count, check);
    RandomDecimals(seed, count, check);
    RoundingBoundaries(kLeastDecade, kGreatestDecade, check);
    SpecialValues(check);
  });
}
