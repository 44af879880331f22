// SPDX-License-Identifier: GPL-3.0-or-later
// The core's entry: one ResponseRequest in, one CalculationOutcome out.
#pragma once

#include "calc/records.h"

namespace calc {

// ValidateRequest; on failure the one message, otherwise DeriveQuantities and
// the report of the applied-force or base-excitation calculation.
CalculationOutcome CalculateResponse(const ResponseRequest& request);

}  // namespace calc
