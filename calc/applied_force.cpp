#include "calc/applied_force.h"

#include <cmath>

#include "calc/constants.h"
#include "calc/number_format.h"
#include "calc/parse_number.h"
#include "calc/sdof_terms.h"

namespace calc {
namespace {

constexpr double kPoundsForcePerNewton = 0.2248;
constexpr double kPoundsMassPerSlug = 32.17;
constexpr double kInchesPerSec2PerG = 386.0;
constexpr double kMillimetresPerMetre = 1000;
constexpr double kInchesPerFoot = 12.0;

constexpr std::string_view kPhaseFormat =
    "Phase Angle \r\n (Displacement lags Force)\r\n\r\n =%10.3g rad \r\n =%10.3g deg";
constexpr std::string_view kResponseFormat =
    "Response \r\n\r\n Displacement =\t%10.3g %s \r\n Velocity =\t%10.3g %s \r\n Acceleration =\t%10.3g %s";
constexpr std::string_view kMagnitudeFormat = "Transfer Magnitude kx/F \r\n\r\n =%10.3g ";
constexpr std::string_view kForceRatioFormat = "Transmitted Force Ratio  Ft/F \r\n = %10.3g ";

bool IsImperial(int massUnit) {
  return massUnit == static_cast<int>(MassUnit::Lbm) || massUnit == static_cast<int>(MassUnit::Slugs);
}

}  // namespace

ResponseLabels AppliedForceLabels(int massUnit) {
  if (IsImperial(massUnit)) return {"inches", "in/sec", "G"};
  return {"mm", "m/sec", "m/sec^2"};
}

AppliedForceValues ComputeAppliedForceValues(const ResponseRequest& request, const ValidatedInputs& inputs,
                                             const DerivedQuantities& derived) {
  AppliedForceValues out;
  const double rho = derived.frequencyRatio;
  const double omega = derived.excitationOmega;

  double force = inputs.amplitude;
  if (request.amplitudeUnit == static_cast<int>(ForceUnit::Lbf)) force = inputs.amplitude / kPoundsForcePerNewton;

  const double twoZetaRho = TwoZetaRho(derived);
  out.transferMagnitude = 1.0 / std::sqrt(Square(twoZetaRho) + Square(1.0 - Square(rho)));
  out.phaseRadians = std::atan2(twoZetaRho, 1.0 - Square(rho));
  out.phaseDegrees = Degrees(out.phaseRadians);

  double mass = ParseNumber(request.massText);
  const double omegaN = kTwoPi * inputs.naturalFrequency;
  const double h = out.transferMagnitude;

  if (IsImperial(request.massUnit)) {
    force = force * kPoundsForcePerNewton;
    if (request.massUnit == static_cast<int>(MassUnit::Lbm)) mass = mass / kPoundsMassPerSlug;
    out.displacement = ((h * force) / (Square(omegaN) * mass)) * kInchesPerFoot;
    out.velocity = out.displacement * omega;
    out.acceleration = (out.velocity * omega) / kInchesPerSec2PerG;
  } else {
    out.displacement = ((h * force) / (Square(omegaN) * mass)) * kMillimetresPerMetre;
    out.velocity = (out.displacement * omega) / kMillimetresPerMetre;
    out.acceleration = out.velocity * omega;
  }
  const ResponseLabels labels = AppliedForceLabels(request.massUnit);
  out.displacementLabel = labels.displacement;
  out.velocityLabel = labels.velocity;
  out.accelerationLabel = labels.acceleration;

  out.forceRatio = Transmissibility(derived);
  return out;
}

ResponseReport FormatAppliedForceReport(const AppliedForceValues& v) {
  ResponseReport report;
  report.phaseText = FormatText(kPhaseFormat, {v.phaseRadians, v.phaseDegrees});
  report.responseText = FormatText(kResponseFormat, {v.displacement, v.displacementLabel, v.velocity,
                                                     v.velocityLabel, v.acceleration, v.accelerationLabel});
  report.magnitudeText = FormatText(kMagnitudeFormat, {v.transferMagnitude});
  report.forceRatioText = FormatText(kForceRatioFormat, {v.forceRatio});
  report.hasForceRatio = true;
  return report;
}

ResponseReport ComputeAppliedForceResponse(const ResponseRequest& request, const ValidatedInputs& inputs,
                                           const DerivedQuantities& derived) {
  return FormatAppliedForceReport(ComputeAppliedForceValues(request, inputs, derived));
}

}  // namespace calc
