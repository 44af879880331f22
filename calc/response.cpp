// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/response.h"

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/validation.h"

namespace calc {

CalculationOutcome CalculateResponse(const ResponseRequest& request) {
  CalculationOutcome outcome;
  ValidationResult validation = ValidateRequest(request);
  if (!validation.passed) {
    outcome.errorText = std::move(validation.errorText);
    return outcome;
  }
  const DerivedQuantities derived = DeriveQuantities(validation.inputs);
  outcome.report = request.excitation == ExcitationKind::AppliedForce
                       ? ComputeAppliedForceResponse(request, validation.inputs, derived)
                       : ComputeBaseExcitationResponse(request, validation.inputs, derived);
  outcome.succeeded = true;
  return outcome;
}

}  // namespace calc
