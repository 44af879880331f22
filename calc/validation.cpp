#include "calc/validation.h"

#include "calc/constants.h"
#include "calc/parse_number.h"

namespace calc {
namespace {

constexpr double kMinimumQ = 0.5;
constexpr double kMinimumPositive = 1e-50;

// Written as "passes when value >= threshold" so that a NaN fails.
bool AtLeast(double value, double threshold) { return value >= threshold; }

// The message for an amplitude that fails its check, by excitation.
const char* AmplitudeMessage(ExcitationKind excitation) {
  return excitation == ExcitationKind::AppliedForce ? kForceMessage : kBaseExcitationMessage;
}

}  // namespace

ValidationResult ValidateRequest(const ResponseRequest& request) {
  ValidationResult result;
  ValidatedInputs& in = result.inputs;
  in.q = ParseNumber(request.qText);
  if (!AtLeast(in.q, kMinimumQ)) {
    result.errorText = kQMessage;
    return result;
  }
  in.naturalFrequency = ParseNumber(request.naturalFrequencyText);
  if (!AtLeast(in.naturalFrequency, kMinimumPositive)) {
    result.errorText = kNaturalFrequencyMessage;
    return result;
  }
  in.excitationFrequency = ParseNumber(request.excitationFrequencyText);
  if (!AtLeast(in.excitationFrequency, kMinimumPositive)) {
    result.errorText = kExcitationFrequencyMessage;
    return result;
  }
  in.amplitude = ParseNumber(request.amplitudeText);
  if (!AtLeast(in.amplitude, kMinimumPositive)) {
    result.errorText = AmplitudeMessage(request.excitation);
    return result;
  }
  result.passed = true;
  return result;
}

DerivedQuantities DeriveQuantities(const ValidatedInputs& inputs) {
  DerivedQuantities d;
  d.frequencyRatio = inputs.excitationFrequency / inputs.naturalFrequency;
  d.excitationOmega = kTwoPi * inputs.excitationFrequency;
  d.dampingRatio = 1.0 / (2.0 * inputs.q);
  return d;
}

}  // namespace calc
