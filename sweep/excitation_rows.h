// SPDX-License-Identifier: GPL-3.0-or-later
// One row of a response over frequency: the single calculation of the core at
// that frequency. What differs between the two kinds of excitation is the
// core's calculation, the CSV header and the magnitude a figure shows.
#pragma once

#include <string>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/parse_number.h"
#include "calc/validation.h"
#include "sweep/sweep_csv.h"

namespace sweep {

// The request's units and mass are read once, for every row.
class AppliedForceRows {
 public:
  using Values = calc::AppliedForceValues;
  static constexpr const char* kMagnitudeName = "kx/F";
  explicit AppliedForceRows(const calc::ResponseRequest& request)
      : forceUnit_(request.amplitudeUnit),
        massUnit_(request.massUnit),
        mass_(calc::ParseNumber(request.massText)),
        header_(AppliedForceCsvHeader(calc::AppliedForceUnits(request))) {}
  Values Compute(const calc::ValidatedInputs& inputs, const calc::DerivedQuantities& derived) const {
    return calc::ComputeAppliedForceValues(forceUnit_, massUnit_, mass_, inputs, derived);
  }
  const std::string& Header() const { return header_; }
  static double Magnitude(const Values& values) { return values.transferMagnitude; }

 private:
  int forceUnit_, massUnit_;
  double mass_;
  std::string header_;
};

class BaseExcitationRows {
 public:
  using Values = calc::BaseExcitationValues;
  static constexpr const char* kMagnitudeName = "transmissibility";
  explicit BaseExcitationRows(const calc::ResponseRequest& request)
      : accelUnit_(request.amplitudeUnit), header_(BaseExcitationCsvHeader(calc::BaseExcitationUnits(request))) {}
  Values Compute(const calc::ValidatedInputs& inputs, const calc::DerivedQuantities& derived) const {
    return calc::ComputeBaseExcitationValues(accelUnit_, inputs, derived);
  }
  const std::string& Header() const { return header_; }
  static double Magnitude(const Values& values) { return values.transmissibility; }

 private:
  int accelUnit_;
  std::string header_;
};

template <class Kind>
struct Row {
  calc::DerivedQuantities derived;
  typename Kind::Values values;
};

// The validated inputs with the frequency as the excitation frequency, their
// derived quantities and the core's numbers: what "Calculate" computes there.
template <class Kind>
Row<Kind> RowAt(const Kind& kind, calc::ValidatedInputs inputs, double frequency) {
  inputs.excitationFrequency = frequency;
  const calc::DerivedQuantities derived = calc::DeriveQuantities(inputs);
  return {derived, kind.Compute(inputs, derived)};
}

}  // namespace sweep
