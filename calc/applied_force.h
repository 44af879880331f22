// Stationary response of the mass to a sinusoidal force applied to it.
#pragma once

#include <string_view>

#include "calc/records.h"

namespace calc {

// Every number of one applied-force calculation, in the unit system that the
// mass unit chooses, with that system's labels.
struct AppliedForceValues {
  double transferMagnitude = 0.0;  // H = kx/F
  double phaseRadians = 0.0;       // displacement lags force
  double phaseDegrees = 0.0;
  double displacement = 0.0;       // x
  double velocity = 0.0;           // v
  double acceleration = 0.0;       // a
  double forceRatio = 0.0;         // T = Ft/F
  std::string_view displacementLabel;
  std::string_view velocityLabel;
  std::string_view accelerationLabel;
};

// The unit labels (displacement, velocity, acceleration) of a mass unit. Any
// index other than "lbm" (1) or "slugs" (2) is taken as "kg", as any force unit
// other than "lbf" is taken as newtons.
struct ResponseLabels {
  std::string_view displacement, velocity, acceleration;
};
ResponseLabels AppliedForceLabels(int massUnit);

AppliedForceValues ComputeAppliedForceValues(const ResponseRequest& request, const ValidatedInputs& inputs,
                                             const DerivedQuantities& derived);

ResponseReport FormatAppliedForceReport(const AppliedForceValues& values);

// ComputeAppliedForceValues, then FormatAppliedForceReport: all four texts,
// hasForceRatio true.
ResponseReport ComputeAppliedForceResponse(const ResponseRequest& request, const ValidatedInputs& inputs,
                                           const DerivedQuantities& derived);

}  // namespace calc
