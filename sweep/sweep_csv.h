// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV form of a sweep: a header naming each column with its unit, then one
// line per frequency, the numbers in the shortest form that reads back to the
// same double, whatever the process locale is.
#pragma once

#include <cstddef>
#include <string>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/records.h"
#include "sweep/shortest_number.h"

namespace sweep {

// frequency_Hz,ratio,phase_rad,phase_deg,kx_over_F,Ft_over_F,
// displacement_<unit>,velocity_<unit>,acceleration_<unit> with the units of
// the response, and a line break.
std::string AppliedForceCsvHeader(const calc::ResponseUnits& units);

// frequency_Hz,ratio,phase_rad,phase_deg,transmissibility,
// acceleration_<unit>,velocity_<unit>,displacement_<unit>, and a line break.
std::string BaseExcitationCsvHeader(const calc::ResponseUnits& units);

// The most one line of either kind takes: nine numbers, each with the comma or
// the line break after it.
inline constexpr std::size_t kCsvRowMaxChars = 9 * (kShortestNumberMaxChars + 1);

// Writes one line of the columns above for the frequency and its derived
// quantities at out; returns its end. Bytes after the end may change, within
// kShortestNumberRoom of it.
char* WriteCsvRow(char* out, double frequency, const calc::DerivedQuantities& derived,
                  const calc::AppliedForceValues& values);
char* WriteCsvRow(char* out, double frequency, const calc::DerivedQuantities& derived,
                  const calc::BaseExcitationValues& values);

}  // namespace sweep
