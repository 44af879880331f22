// SPDX-License-Identifier: GPL-3.0-or-later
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

// One link of the chain: the text read, where its number goes, the least
// value that passes and the message when it does not.
struct Check {
  std::string ResponseRequest::*text;
  double ValidatedInputs::*value;
  double threshold;
  const char* message;
};

// The chain, in the order the checks are made.
struct Chain {
  Check checks[4];
};

Chain ChainFor(ExcitationKind excitation) {
  return {{
      {&ResponseRequest::qText, &ValidatedInputs::q, kMinimumQ, kQMessage},
      {&ResponseRequest::naturalFrequencyText, &ValidatedInputs::naturalFrequency, kMinimumPositive,
       kNaturalFrequencyMessage},
      {&ResponseRequest::excitationFrequencyText, &ValidatedInputs::excitationFrequency, kMinimumPositive,
       kExcitationFrequencyMessage},
      {&ResponseRequest::amplitudeText, &ValidatedInputs::amplitude, kMinimumPositive, AmplitudeMessage(excitation)},
  }};
}

}  // namespace

const char* ValidateRequestInto(const ResponseRequest& request, ValidatedInputs& inputs) {
  for (const Check& check : ChainFor(request.excitation).checks) {
    double& value = inputs.*check.value;
    value = ParseNumber(request.*check.text);
    if (!AtLeast(value, check.threshold)) return check.message;
  }
  return nullptr;
}

ValidationResult ValidateRequest(const ResponseRequest& request) {
  ValidationResult result;
  const char* failure = ValidateRequestInto(request, result.inputs);
  result.passed = failure == nullptr;
  if (!result.passed) result.errorText = failure;
  return result;
}

const char* FirstFailedCheck(ExcitationKind excitation, const ValidatedInputs& numbers) {
  for (const Check& check : ChainFor(excitation).checks)
    if (!AtLeast(numbers.*check.value, check.threshold)) return check.message;
  return nullptr;
}

DerivedQuantities DeriveQuantities(const ValidatedInputs& inputs) {
  DerivedQuantities d;
  d.frequencyRatio = inputs.excitationFrequency / inputs.naturalFrequency;
  d.excitationOmega = kTwoPi * inputs.excitationFrequency;
  d.dampingRatio = 1.0 / (2.0 * inputs.q);
  return d;
}

}  // namespace calc
