// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_run.h"

#include <exception>
#include <string>

#include "calc/response.h"
#include "cli/batch_request.h"
#include "cli/json_outcome.h"
#include "cli/line_reader.h"

namespace cli {
namespace {

LineAnswer InputError(std::size_t number, const std::string& what) {
  LineAnswer answer;
  answer.inputError = "line " + std::to_string(number) + ": " + what;
  answer.json = InputErrorJsonText(answer.inputError);
  return answer;
}

}  // namespace

LineAnswer AnswerLine(std::string_view line, std::size_t number) {
  try {
    const BatchLine parsed = ParseBatchLine(line);
    if (!parsed.valid) return InputError(number, parsed.inputError);
    return {OutcomeJsonText(calc::CalculateResponse(parsed.request)), {}};
  } catch (const std::exception& error) {
    // Memory or anything else running out on one line costs that line only.
    return InputError(number, std::string("cannot be processed (") + error.what() + ")");
  }
}

LineAnswer AnswerTooLongLine(std::size_t number, std::size_t maxLineBytes) {
  return InputError(number, "longer than " + std::to_string(maxLineBytes) + " bytes (see --max-line-bytes)");
}

BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchSettings& settings) {
  BatchSummary summary;
  LineReader reader(in, settings.maxLineBytes);
  std::string line;
  for (LineRead read; (read = reader.Next(line)) != LineRead::End;) {
    ++summary.lines;
    const LineAnswer answer = read == LineRead::TooLong ? AnswerTooLongLine(summary.lines, settings.maxLineBytes)
                                                        : AnswerLine(line, summary.lines);
    out << answer.json << '\n';
    if (!answer.inputError.empty()) {
      ++summary.badLines;
      err << answer.inputError << '\n';
    }
    if (settings.flushEachLine) out.flush();
    if (!out) {
      summary.writeFailed = true;
      break;
    }
  }
  summary.readFailed = reader.failed();
  return summary;
}

}  // namespace cli
