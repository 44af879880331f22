// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/base_excitation.h"

#include <cmath>

#include "calc/catalogue.h"
#include "calc/number_format.h"
#include "calc/result_formats.h"
#include "calc/sdof_terms.h"

namespace calc {
namespace {

constexpr TextFormat kPhaseText(kBaseExcitationPhaseFormat);
constexpr TextFormat kResponseText(kBaseExcitationResponseFormat);
constexpr TextFormat kMagnitudeText(kBaseExcitationMagnitudeFormat);

ResponseReport FormatBaseExcitationReport(const BaseExcitationValues& v) {
  // Each text made in its place in the report.
  return {.phaseText = kPhaseText.Expand({v.phaseRadians, v.phaseDegrees}),
          .responseText =
              kResponseText.Expand({v.acceleration, UnitSymbol(v.units.acceleration), v.velocity,
                                    UnitSymbol(v.units.velocity), v.displacement, UnitSymbol(v.units.displacement)}),
          .magnitudeText = kMagnitudeText.Expand({v.transmissibility}),
          .hasForceRatio = false,
          .forceRatioText = {}};
}

}  // namespace

ResponseUnits BaseExcitationUnits(const ResponseRequest& request) { return BaseExcitationUnits(request.amplitudeUnit); }

ResponseUnits BaseExcitationUnits(int accelUnitIndex) {
  const UnitEntry& accelUnit = UnitAt(kAccelUnits, accelUnitIndex);
  ResponseUnits units = SystemResponseUnits(accelUnit.system);
  units.acceleration = accelUnit.unit;
  return units;
}

BaseExcitationValues ComputeBaseExcitationValues(const ResponseRequest& request, const ValidatedInputs& inputs,
                                                 const DerivedQuantities& derived) {
  return ComputeBaseExcitationValues(request.amplitudeUnit, inputs, derived);
}

BaseExcitationValues ComputeBaseExcitationValues(int accelUnitIndex, const ValidatedInputs& inputs,
                                                 const DerivedQuantities& derived) {
  BaseExcitationValues out;
  const UnitEntry& accelUnit = UnitAt(kAccelUnits, accelUnitIndex);
  const double rho = derived.frequencyRatio;
  const double omega = derived.excitationOmega;

  const FrequencyTerms terms = ComputeFrequencyTerms(derived);
  out.transmissibility = Transmissibility(terms);
  const double y = Cube(rho) * (2.0 * derived.dampingRatio);
  const double x = terms.twoZetaRhoSquared + (1.0 - terms.rhoSquared);
  out.phaseRadians = std::atan2(y, x);
  out.phaseDegrees = Degrees(out.phaseRadians);

  out.acceleration = out.transmissibility * inputs.amplitude;
  const double a = out.acceleration;
  switch (static_cast<AccelUnit>(accelUnit.index)) {
    case AccelUnit::G:
      out.velocity = (a * kInchesPerSec2PerG) / omega;
      out.displacement = out.velocity / omega;
      break;
    case AccelUnit::MetresPerSec2:
      out.velocity = a / omega;
      out.displacement = (kMillimetresPerMetre * out.velocity) / omega;
      break;
    case AccelUnit::FeetPerSec2:
      out.velocity = (a * kInchesPerFoot) / omega;
      out.displacement = out.velocity / omega;
      break;
    case AccelUnit::InchesPerSec2:
      out.velocity = a / omega;
      out.displacement = out.velocity / omega;
      break;
  }
  out.units = BaseExcitationUnits(accelUnitIndex);
  return out;
}

ResponseReport ComputeBaseExcitationResponse(const ResponseRequest& request, const ValidatedInputs& inputs,
                                             const DerivedQuantities& derived) {
  return FormatBaseExcitationReport(ComputeBaseExcitationValues(request, inputs, derived));
}

}  // namespace calc
