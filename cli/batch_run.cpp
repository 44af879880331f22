// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_run.h"

#include <string>

#include "calc/response.h"
#include "cli/batch_request.h"
#include "cli/json_outcome.h"

namespace cli {

BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& err, bool flushEachLine) {
  BatchSummary summary;
  std::string line;
  while (std::getline(in, line)) {
    ++summary.lines;
    const BatchLine parsed = ParseBatchLine(line);
    if (parsed.valid) {
      out << OutcomeJsonText(calc::CalculateResponse(parsed.request)) << '\n';
    } else {
      ++summary.badLines;
      const std::string message = "line " + std::to_string(summary.lines) + ": " + parsed.inputError;
      out << InputErrorJsonText(message) << '\n';
      err << message << '\n';
    }
    if (flushEachLine) out.flush();
  }
  summary.readFailed = in.bad();
  return summary;
}

}  // namespace cli
