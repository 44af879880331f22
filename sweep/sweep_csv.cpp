// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep/sweep_csv.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace sweep {
namespace {

// The shortest text that reads back to the value; every NaN is "nan".
void AppendShortestNumber(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "nan";
    return;
  }
  // std::to_chars without a precision is the shortest round-trip form, and
  // it never looks at the locale.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendLine(std::string& out, std::initializer_list<double> numbers) {
  bool first = true;
  for (double number : numbers) {
    if (!first) out += ',';
    first = false;
    AppendShortestNumber(out, number);
  }
  out += '\n';
}

std::string Column(std::string_view quantity, calc::UnitId unit) {
  std::string name(quantity);
  name += '_';
  name += calc::UnitSymbol(unit);
  return name;
}

}  // namespace

std::string ShortestNumber(double value) {
  std::string text;
  AppendShortestNumber(text, value);
  return text;
}

std::string AppliedForceCsvHeader(const calc::ResponseUnits& units) {
  return "frequency_Hz,ratio,phase_rad,phase_deg,kx_over_F,Ft_over_F," + Column("displacement", units.displacement) +
         ',' + Column("velocity", units.velocity) + ',' + Column("acceleration", units.acceleration) + '\n';
}

std::string BaseExcitationCsvHeader(const calc::ResponseUnits& units) {
  return "frequency_Hz,ratio,phase_rad,phase_deg,transmissibility," + Column("acceleration", units.acceleration) + ',' +
         Column("velocity", units.velocity) + ',' + Column("displacement", units.displacement) + '\n';
}

void AppendCsvRow(std::string& out, double frequency, const calc::DerivedQuantities& derived,
                  const calc::AppliedForceValues& v) {
  AppendLine(out, {frequency, derived.frequencyRatio, v.phaseRadians, v.phaseDegrees, v.transferMagnitude, v.forceRatio,
                   v.displacement, v.velocity, v.acceleration});
}

void AppendCsvRow(std::string& out, double frequency, const calc::DerivedQuantities& derived,
                  const calc::BaseExcitationValues& v) {
  AppendLine(out, {frequency, derived.frequencyRatio, v.phaseRadians, v.phaseDegrees, v.transmissibility,
                   v.acceleration, v.velocity, v.displacement});
}

}  // namespace sweep
