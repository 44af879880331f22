// SPDX-License-Identifier: GPL-3.0-or-later
// One row of a response over frequency: the single calculation of the core at
// that frequency. What differs between the two kinds of excitation is the
// core's calculation, the CSV header and the magnitude a figure shows.
#pragma once

#include <string>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/validation.h"
#include "sweep/sweep_csv.h"

namespace sweep {

struct AppliedForceRows {
  using Values = calc::AppliedForceValues;
  static constexpr const char* kMagnitudeName = "kx/F";
  static Values Compute(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                        const calc::DerivedQuantities& derived) {
    return calc::ComputeAppliedForceValues(request, inputs, derived);
  }
  static std::string Header(const calc::ResponseRequest& request) {
    return AppliedForceCsvHeader(calc::AppliedForceUnits(request));
  }
  static double Magnitude(const Values& values) { return values.transferMagnitude; }
};

struct BaseExcitationRows {
  using Values = calc::BaseExcitationValues;
  static constexpr const char* kMagnitudeName = "transmissibility";
  static Values Compute(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                        const calc::DerivedQuantities& derived) {
    return calc::ComputeBaseExcitationValues(request, inputs, derived);
  }
  static std::string Header(const calc::ResponseRequest& request) {
    return BaseExcitationCsvHeader(calc::BaseExcitationUnits(request));
  }
  static double Magnitude(const Values& values) { return values.transmissibility; }
};

template <class Kind>
struct Row {
  calc::DerivedQuantities derived;
  typename Kind::Values values;
};

// The validated inputs with the frequency as the excitation frequency, their
// derived quantities and the core's numbers: what "Calculate" computes there.
template <class Kind>
Row<Kind> RowAt(const calc::ResponseRequest& request, calc::ValidatedInputs inputs, double frequency) {
  inputs.excitationFrequency = frequency;
  const calc::DerivedQuantities derived = calc::DeriveQuantities(inputs);
  return {derived, Kind::Compute(request, inputs, derived)};
}

}  // namespace sweep
