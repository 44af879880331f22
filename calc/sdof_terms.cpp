// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/sdof_terms.h"

#include <cmath>

#include "calc/constants.h"

namespace calc {

double Square(double x) { return std::pow(x, 2.0); }

double Cube(double x) { return std::pow(x, 3.0); }

double TwoZetaRho(const DerivedQuantities& derived) {
  return (2.0 * derived.dampingRatio) * derived.frequencyRatio;
}

double Transmissibility(const DerivedQuantities& derived) {
  const double damping = Square(TwoZetaRho(derived));
  const double n = damping + 1.0;
  const double d = damping + Square(1.0 - Square(derived.frequencyRatio));
  return std::sqrt(n / d);
}

double Degrees(double radians) { return (radians * 180.0) / kPi; }

}  // namespace calc
