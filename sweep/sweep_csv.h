// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV form of a sweep: a header naming each column with its unit, then one
// line per frequency, the numbers in the shortest form that reads back to the
// same double, whatever the process locale is.
#pragma once

#include <string>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/records.h"

namespace sweep {

// frequency_Hz,ratio,phase_rad,phase_deg,kx_over_F,Ft_over_F,
// displacement_<unit>,velocity_<unit>,acceleration_<unit> with the units of
// the response, and a line break.
std::string AppliedForceCsvHeader(const calc::ResponseUnits& units);

// frequency_Hz,ratio,phase_rad,phase_deg,transmissibility,
// acceleration_<unit>,velocity_<unit>,displacement_<unit>, and a line break.
std::string BaseExcitationCsvHeader(const calc::ResponseUnits& units);

// One line of the columns above for the frequency and its derived quantities.
void AppendCsvRow(std::string& out, double frequency, const calc::DerivedQuantities& derived,
                  const calc::AppliedForceValues& values);
void AppendCsvRow(std::string& out, double frequency, const calc::DerivedQuantities& derived,
                  const calc::BaseExcitationValues& values);

// The shortest text that reads back to the value ("0.1", "1e-50", "inf",
// "-inf"); every NaN is written "nan".
std::string ShortestNumber(double value);

}  // namespace sweep
