// SPDX-License-Identifier: GPL-3.0-or-later
// Stationary response of the mass to a sinusoidal force applied to it.
#pragma once

#include "calc/catalogue.h"
#include "calc/records.h"
#include "calc/report_writer.h"
#include "calc/result_formats.h"

namespace calc {

// Every number of one applied-force calculation, in the unit system that the
// mass unit chooses, with that system's units.
struct AppliedForceValues {
  double transferMagnitude = 0.0;  // H = kx/F
  double phaseRadians = 0.0;       // displacement lags force
  double phaseDegrees = 0.0;
  double displacement = 0.0;  // x
  double velocity = 0.0;      // v
  double acceleration = 0.0;  // a
  double forceRatio = 0.0;    // T = Ft/F
  ResponseUnits units{};      // those of the mass unit's system
};

// The units of the response: those of the mass unit's system.
ResponseUnits AppliedForceUnits(const ResponseRequest& request);

// With the mass read from the request's text.
AppliedForceValues ComputeAppliedForceValues(const ResponseRequest& request, const ValidatedInputs& inputs,
                                             const DerivedQuantities& derived);

// With the mass already a number (in the mass unit), the units as list indices:
// for front ends that compute many points of one system.
AppliedForceValues ComputeAppliedForceValues(int forceUnit, int massUnit, double mass, const ValidatedInputs& inputs,
                                             const DerivedQuantities& derived);

// The four texts of the numbers, through writer.
void WriteAppliedForceReport(const AppliedForceValues& values, const AppliedForceFormats& formats,
                             ReportWriter& writer);

// The same as a record: all four texts, hasForceRatio true.
ResponseReport FormatAppliedForceReport(const AppliedForceValues& values);

}  // namespace calc
