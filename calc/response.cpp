// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/response.h"

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/validation.h"

namespace calc {

// Takes a request through validation, derived quantities and one excitation's calculation to the
// writer; CalculateResponse runs the same path with a writer that fills its outcome's report.
const char* WriteResponse(const ResponseRequest& request, const ResultFormats& formats, ReportWriter& writer) {
  ValidatedInputs inputs;
  if (const char* failure = ValidateRequestInto(request, inputs)) return failure;
  // Validation has held Q to at least 0.5 and the natural frequency to at least 1e-50, so neither
  // divisor is zero.
  const DerivedQuantities derived = DeriveQuantities(inputs);
  if (request.excitation == ExcitationKind::AppliedForce)
    WriteAppliedForceReport(ComputeAppliedForceValues(request, inputs, derived), formats.appliedForce, writer);
  else
    WriteBaseExcitationReport(ComputeBaseExcitationValues(request, inputs, derived), formats.baseExcitation, writer);
  return nullptr;
}

CalculationOutcome CalculateResponse(const ResponseRequest& request) {
  CalculationOutcome outcome;
  ReportRecordWriter writer(outcome.report);
  const char* failure = WriteResponse(request, kPlainResultFormats, writer);
  outcome.succeeded = failure == nullptr;
  // Assigned only on failure, since a std::string cannot take the null pointer that means success.
  if (!outcome.succeeded) outcome.errorText = failure;
  return outcome;
}

}  // namespace calc
