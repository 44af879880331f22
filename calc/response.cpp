// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/response.h"

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/validation.h"

namespace calc {
namespace {

ResponseReport Report(const ResponseRequest& request, const ValidatedInputs& inputs) {
  const DerivedQuantities derived = DeriveQuantities(inputs);
  return request.excitation == ExcitationKind::AppliedForce ? ComputeAppliedForceResponse(request, inputs, derived)
                                                            : ComputeBaseExcitationResponse(request, inputs, derived);
}

}  // namespace

CalculationOutcome CalculateResponse(const ResponseRequest& request) {
  ValidationResult validation = ValidateRequest(request);
  if (!validation.passed) return {.succeeded = false, .errorText = std::move(validation.errorText), .report = {}};
  // The report is built in its place in the outcome, never moved there.
  return {.succeeded = true, .errorText = {}, .report = Report(request, validation.inputs)};
}

}  // namespace calc
