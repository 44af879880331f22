// SPDX-License-Identifier: GPL-3.0-or-later
// Terms of the single-degree-of-freedom formulas shared by both excitations,
// each in the order and grouping the results are defined with.
#pragma once

#include "calc/records.h"

namespace calc {

// pow(x, 2.0) and pow(x, 3.0): squares and cubes always go through the C
// library's pow (the build keeps the compiler from folding it into x * x).
double Square(double x);
double Cube(double x);

// The terms of the frequency ratio rho and the damping ratio zeta that both
// responses share, each pow taken once: the same doubles as taking it again
// wherever the formulas name it.
struct FrequencyTerms {
  double twoZetaRho = 0.0;         // (2.0 * zeta) * rho
  double twoZetaRhoSquared = 0.0;  // pow(2 zeta rho, 2.0)
  double rhoSquared = 0.0;         // pow(rho, 2.0)
  double detuningSquared = 0.0;    // pow(1.0 - rho^2, 2.0)
};

FrequencyTerms ComputeFrequencyTerms(const DerivedQuantities& derived);

// sqrt(n / d), n = (2 zeta rho)^2 + 1.0, d = (2 zeta rho)^2 + (1.0 - rho^2)^2:
// the transmitted force ratio of an applied force and the acceleration
// transmissibility of base excitation.
double Transmissibility(const FrequencyTerms& terms);

// (radians * 180.0) / pi.
double Degrees(double radians);

}  // namespace calc
