// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/base_excitation.h"

#include <cmath>

#include "calc/catalogue.h"
#include "calc/sdof_terms.h"

namespace calc {

// Turns a sinusoidal base acceleration into the acceleration, velocity and displacement of the
// mass, and writes them as texts. The transmissibility scales the input amplitude, then each
// division by omega integrates once, so velocity has to be found before displacement. The request
// overloads only pick out the amplitude unit for the index ones.
void WriteBaseExcitationReport(const BaseExcitationValues& v, const BaseExcitationFormats& formats,
                               ReportWriter& writer) {
  WriteText(writer, ReportText::Phase, formats.phase, {v.phaseRadians, v.phaseDegrees});
  WriteText(writer, ReportText::Response, formats.response,
            {v.acceleration, UnitSymbol(v.units.acceleration), v.velocity, UnitSymbol(v.units.velocity), v.displacement,
             UnitSymbol(v.units.displacement)});
  WriteText(writer, ReportText::Magnitude, formats.magnitude, {v.transmissibility});
}

ResponseUnits BaseExcitationUnits(const ResponseRequest& request) { return BaseExcitationUnits(request.amplitudeUnit); }

ResponseUnits BaseExcitationUnits(int accelUnitIndex) {
  const UnitEntry& accelUnit = UnitAt(kAccelUnits, accelUnitIndex);
  ResponseUnits units = SystemResponseUnits(accelUnit.system);
  // The system's own acceleration unit would be G for every imperial input; with this, an input in
  // ft/sec^2 is reported in ft/sec^2, in/sec and inches.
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
  // The lag's tangent is y / x, with y = 2 zeta rho^3 and x = (2 zeta rho)^2 + 1 - rho^2. For zeta
  // = 0.05 and rho = 1 they are 0.1 and 0.01, a lag of about 84.3 degrees, not 90.
  const double y = Cube(rho) * (2.0 * derived.dampingRatio);
  const double x = terms.twoZetaRhoSquared + (1.0 - terms.rhoSquared);
  out.phaseRadians = std::atan2(y, x);
  out.phaseDegrees = Degrees(out.phaseRadians);

  out.acceleration = out.transmissibility * inputs.amplitude;
  const double a = out.acceleration;
  // Switching on the entry's index, not on the argument, sends an unknown number to the G case, in
  // step with the units set below.
  switch (static_cast<AccelUnit>(accelUnit.index)) {
    case AccelUnit::G:
      // 1 G at omega = 10 gives 386 / 10 = 38.6 in/sec, then 3.86 inches.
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

}  // namespace calc
