#include "calc/base_excitation.h"

#include <cmath>

#include "calc/number_format.h"
#include "calc/sdof_terms.h"

namespace calc {
namespace {

constexpr double kInchesPerSec2PerG = 386.0;
constexpr double kInchesPerFoot = 12.0;
constexpr double kMillimetresPerMetre = 1000;

constexpr std::string_view kPhaseFormat =
    "Acceleration Phase Angle \r\n (Response lags Input)\r\n\r\n =%10.3g rad \r\n =%10.3g deg";
constexpr std::string_view kResponseFormat =
    "Response \r\n\r\n Acceleration =\t%10.3g %s \r\n Velocity =\t%10.3g %s \r\n Displacement =\t%10.3g %s";
constexpr std::string_view kMagnitudeFormat = "Acceleration Transmissibility \r\nMagnitude \r\n\r\n =%10.3g ";

}  // namespace

AccelUnit AccelUnitFromIndex(int amplitudeUnit) {
  if (amplitudeUnit >= 0 && amplitudeUnit <= static_cast<int>(AccelUnit::InchesPerSec2))
    return static_cast<AccelUnit>(amplitudeUnit);
  return AccelUnit::G;
}

BaseExcitationValues ComputeBaseExcitationValues(const ResponseRequest& request, const ValidatedInputs& inputs,
                                                 const DerivedQuantities& derived) {
  BaseExcitationValues out;
  const double rho = derived.frequencyRatio;
  const double omega = derived.excitationOmega;

  out.transmissibility = Transmissibility(derived);
  const double y = Cube(rho) * (2.0 * derived.dampingRatio);
  const double x = Square(TwoZetaRho(derived)) + (1.0 - Square(rho));
  out.phaseRadians = std::atan2(y, x);
  out.phaseDegrees = Degrees(out.phaseRadians);

  out.acceleration = out.transmissibility * inputs.amplitude;
  const double a = out.acceleration;
  switch (AccelUnitFromIndex(request.amplitudeUnit)) {
    case AccelUnit::G:
      out.velocity = (a * kInchesPerSec2PerG) / omega;
      out.displacement = out.velocity / omega;
      out.accelerationLabel = "G";
      out.velocityLabel = "in/sec";
      out.displacementLabel = "inches";
      break;
    case AccelUnit::MetresPerSec2:
      out.velocity = a / omega;
      out.displacement = (kMillimetresPerMetre * out.velocity) / omega;
      out.accelerationLabel = "m/sec^2";
      out.velocityLabel = "m/sec";
      out.displacementLabel = "mm";
      break;
    case AccelUnit::FeetPerSec2:
      out.velocity = (a * kInchesPerFoot) / omega;
      out.displacement = out.velocity / omega;
      out.accelerationLabel = "ft/sec^2";
      out.velocityLabel = "in/sec";
      out.displacementLabel = "inches";
      break;
    case AccelUnit::InchesPerSec2:
      out.velocity = a / omega;
      out.displacement = out.velocity / omega;
      out.accelerationLabel = "in/sec^2";
      out.velocityLabel = "in/sec";
      out.displacementLabel = "inches";
      break;
  }
  return out;
}

ResponseReport FormatBaseExcitationReport(const BaseExcitationValues& v) {
  ResponseReport report;
  report.phaseText = FormatText(kPhaseFormat, {v.phaseRadians, v.phaseDegrees});
  report.responseText = FormatText(kResponseFormat, {v.acceleration, v.accelerationLabel, v.velocity,
                                                     v.velocityLabel, v.displacement, v.displacementLabel});
  report.magnitudeText = FormatText(kMagnitudeFormat, {v.transmissibility});
  report.hasForceRatio = false;
  return report;
}

ResponseReport ComputeBaseExcitationResponse(const ResponseRequest& request, const ValidatedInputs& inputs,
                                             const DerivedQuantities& derived) {
  return FormatBaseExcitationReport(ComputeBaseExcitationValues(request, inputs, derived));
}

}  // namespace calc
