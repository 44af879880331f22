// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/sdof_terms.h"

#include <cmath>

#include "calc/constants.h"

namespace calc {

// Turns the frequency and damping ratios into shared squared terms, which Transmissibility then
// combines without calling pow again.
double Square(double x) { return std::pow(x, 2.0); }

double Cube(double x) { return std::pow(x, 3.0); }

FrequencyTerms ComputeFrequencyTerms(const DerivedQuantities& derived) {
  FrequencyTerms t;
  t.twoZetaRho = (2.0 * derived.dampingRatio) * derived.frequencyRatio;
  t.twoZetaRhoSquared = Square(t.twoZetaRho);
  t.rhoSquared = Square(derived.frequencyRatio);
  t.detuningSquared = Square(1.0 - t.rhoSquared);
  return t;
}

double Transmissibility(const FrequencyTerms& terms) {
  const double n = terms.twoZetaRhoSquared + 1.0;
  // At rho = 1 the detuning term is zero and damping alone keeps d positive: zeta = 0.5 gives n =
  // 2, d = 1 and a result near 1.414.
  const double d = terms.twoZetaRhoSquared + terms.detuningSquared;
  return std::sqrt(n / d);
}

double Degrees(double radians) { return (radians * 180.0) / kPi; }

}  // namespace calc
