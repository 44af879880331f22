// SPDX-License-Identifier: GPL-3.0-or-later
// Stationary response of the mass to a sinusoidal acceleration of the base.
#pragma once

#include "calc/catalogue.h"
#include "calc/records.h"
#include "calc/report_writer.h"
#include "calc/result_formats.h"

namespace calc {

// Every number of one base-excitation calculation. The acceleration stays in
// the input's unit; velocity and displacement follow from it.
struct BaseExcitationValues {
  double transmissibility = 0.0;  // T
  double phaseRadians = 0.0;      // response acceleration lags input
  double phaseDegrees = 0.0;
  double acceleration = 0.0;  // A
  double velocity = 0.0;      // V
  double displacement = 0.0;  // D
  ResponseUnits units{};      // the input's unit and its system's
};

// The units of the response: the acceleration in the input's unit, velocity
// and displacement in the units of its system.
ResponseUnits BaseExcitationUnits(const ResponseRequest& request);
ResponseUnits BaseExcitationUnits(int accelUnit);

BaseExcitationValues ComputeBaseExcitationValues(const ResponseRequest& request, const ValidatedInputs& inputs,
                                                 const DerivedQuantities& derived);

// With the acceleration unit as its list index.
BaseExcitationValues ComputeBaseExcitationValues(int accelUnit, const ValidatedInputs& inputs,
                                                 const DerivedQuantities& derived);

// The three texts of the numbers, through writer (a record of them has
// hasForceRatio false, forceRatioText empty).
void WriteBaseExcitationReport(const BaseExcitationValues& values, const BaseExcitationFormats& formats,
                               ReportWriter& writer);

}  // namespace calc
