// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/applied_force.h"

#include <cmath>

#include "calc/catalogue.h"
#include "calc/constants.h"
#include "calc/number_format.h"
#include "calc/parse_number.h"
#include "calc/sdof_terms.h"

namespace calc {

// Turns a sinusoidal force into the steady motion of a sprung, damped mass and writes the numbers
// as texts. The request overload parses the mass and hands over to the numeric one, which fills an
// AppliedForceValues; the report functions then only format that struct. The mass unit alone picks
// the output system, whatever the force unit.
ResponseUnits AppliedForceUnits(const ResponseRequest& request) {
  return SystemResponseUnits(UnitAt(kMassUnits, request.massUnit).system);
}

AppliedForceValues ComputeAppliedForceValues(const ResponseRequest& request, const ValidatedInputs& inputs,
                                             const DerivedQuantities& derived) {
  return ComputeAppliedForceValues(request.amplitudeUnit, request.massUnit, ParseNumber(request.massText), inputs,
                                   derived);
}

AppliedForceValues ComputeAppliedForceValues(int forceUnitIndex, int massUnitIndex, double mass,
                                             const ValidatedInputs& inputs, const DerivedQuantities& derived) {
  AppliedForceValues out;
  const UnitEntry& forceUnit = UnitAt(kForceUnits, forceUnitIndex);
  const UnitEntry& massUnit = UnitAt(kMassUnits, massUnitIndex);
  const double omega = derived.excitationOmega;

  double force = inputs.amplitude;
  // The force is brought to newtons first, so both branches below start from one unit: 1 lbf
  // becomes 1 / 0.2248, about 4.448 N.
  if (forceUnit.unit == UnitId::PoundForce) force = inputs.amplitude / kPoundsForcePerNewton;

  const FrequencyTerms terms = ComputeFrequencyTerms(derived);
  out.transferMagnitude = 1.0 / std::sqrt(terms.twoZetaRhoSquared + terms.detuningSquared);
  // atan2 carries the lag smoothly through resonance: at rho = 1 the second argument is 0 and the
  // result pi/2, and above it the angle grows on towards pi.
  out.phaseRadians = std::atan2(terms.twoZetaRho, 1.0 - terms.rhoSquared);
  out.phaseDegrees = Degrees(out.phaseRadians);

  const double omegaN = kTwoPi * inputs.naturalFrequency;
  const double h = out.transferMagnitude;
  const double omegaNSquared = Square(omegaN);

  if (massUnit.system == UnitSystem::Imperial) {
    // The imperial branch needs lbf and slugs to give feet, so newtons are turned back and 32.17
    // lbm becomes 1 slug; the factor 12 then gives inches.
    force = force * kPoundsForcePerNewton;
    if (massUnit.unit == UnitId::PoundMass) mass = mass / kPoundsMassPerSlug;
    out.displacement = ((h * force) / (omegaNSquared * mass)) * kInchesPerFoot;
    out.velocity = out.displacement * omega;
    out.acceleration = (out.velocity * omega) / kInchesPerSec2PerG;
  } else {
    out.displacement = ((h * force) / (omegaNSquared * mass)) * kMillimetresPerMetre;
    // The displacement is already in millimetres, so the division brings the velocity to m/sec;
    // the acceleration builds on that and needs no factor.
    out.velocity = (out.displacement * omega) / kMillimetresPerMetre;
    out.acceleration = out.velocity * omega;
  }
  out.units = SystemResponseUnits(massUnit.system);

  out.forceRatio = Transmissibility(terms);
  return out;
}

void WriteAppliedForceReport(const AppliedForceValues& v, const AppliedForceFormats& formats, ReportWriter& writer) {
  WriteText(writer, ReportText::Phase, formats.phase, {v.phaseRadians, v.phaseDegrees});
  WriteText(writer, ReportText::Response, formats.response,
            {v.displacement, UnitSymbol(v.units.displacement), v.velocity, UnitSymbol(v.units.velocity), v.acceleration,
             UnitSymbol(v.units.acceleration)});
  WriteText(writer, ReportText::Magnitude, formats.magnitude, {v.transferMagnitude});
  WriteText(writer, ReportText::ForceRatio, formats.forceRatio, {v.forceRatio});
}

ResponseReport FormatAppliedForceReport(const AppliedForceValues& values) {
  ResponseReport report;
  ReportRecordWriter writer(report);
  WriteAppliedForceReport(values, kPlainResultFormats.appliedForce, writer);
  return report;
}

}  // namespace calc
