// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep/sweep_csv.h"

#include <initializer_list>
#include <string_view>

namespace sweep {
namespace {

// Builds the CSV text of a sweep: a header line made from the response's units, then one line of
// numbers per call of a WriteCsvRow overload. Both overloads only choose the values and their
// order and hand them to WriteLine, which puts a comma after each number and turns the last comma
// into the line break. Names and values are listed separately, so a column moved in a header
// function must move in the matching overload too. Nothing is kept between calls; the caller
// passes each returned end as the next start.
char* WriteLine(char* out, std::initializer_list<double> numbers) {
  for (double number : numbers) {
    out = WriteShortestNumber(out, number);
    *out++ = ',';
  }
  // Needs at least one number: with an empty list this would write to the byte before the buffer.
  out[-1] = '\n';
  return out;
}

std::string Column(std::string_view quantity, calc::UnitId unit) {
  std::string name(quantity);
  name += '_';
  name += calc::UnitSymbol(unit);
  return name;
}

}  // namespace

std::string AppliedForceCsvHeader(const calc::ResponseUnits& units) {
  return "frequency_Hz,ratio,phase_rad,phase_deg,kx_over_F,Ft_over_F," + Column("displacement", units.displacement) +
         ',' + Column("velocity", units.velocity) + ',' + Column("acceleration", units.acceleration) + '\n';
}

std::string BaseExcitationCsvHeader(const calc::ResponseUnits& units) {
  return "frequency_Hz,ratio,phase_rad,phase_deg,transmissibility," + Column("acceleration", units.acceleration) + ',' +
         Column("velocity", units.velocity) + ',' + Column("displacement", units.displacement) + '\n';
}

char* WriteCsvRow(char* out, double frequency, const calc::DerivedQuantities& derived,
                  const calc::AppliedForceValues& v) {
  return WriteLine(out, {frequency, derived.frequencyRatio, v.phaseRadians, v.phaseDegrees, v.transferMagnitude,
                         v.forceRatio, v.displacement, v.velocity, v.acceleration});
}

char* WriteCsvRow(char* out, double frequency, const calc::DerivedQuantities& derived,
                  const calc::BaseExcitationValues& v) {
  // Eight numbers, one fewer than the applied force line, with the acceleration before the
  // velocity and the displacement.
  return WriteLine(out, {frequency, derived.frequencyRatio, v.phaseRadians, v.phaseDegrees, v.transmissibility,
                         v.acceleration, v.velocity, v.displacement});
}

}  // namespace sweep
