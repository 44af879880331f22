// SPDX-License-Identifier: GPL-3.0-or-later
// The core's entry: one ResponseRequest in, one CalculationOutcome out, or the
// report's texts straight into a front end's writer.
#pragma once

#include "calc/records.h"
#include "calc/report_writer.h"
#include "calc/result_formats.h"

namespace calc {

// ValidateRequest; on failure the one message, otherwise DeriveQuantities and
// the report of the applied-force or base-excitation calculation.
CalculationOutcome CalculateResponse(const ResponseRequest& request);

// The same through writer, with the texts' own characters in the form of
// formats: nullptr once the report is written, or the failure's message with
// nothing written.
const char* WriteResponse(const ResponseRequest& request, const ResultFormats& formats, ReportWriter& writer);

}  // namespace calc
