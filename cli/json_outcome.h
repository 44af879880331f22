// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON objects that resonax-calc writes: one per outcome, one per bad
// batch line, written straight into text.
#pragma once

#include <string>
#include <string_view>

#include "calc/records.h"
#include "cli/text_buffer.h"

namespace cli {

// {"succeeded":true,"report":{"phaseText":…,"responseText":…,"magnitudeText":…,
// "hasForceRatio":…,"forceRatioText":…}} or {"succeeded":false,"errorText":…},
// on one line without a line break, texts exactly as the core made them.
void AppendOutcomeJson(TextBuffer& out, const calc::CalculationOutcome& outcome);
std::string OutcomeJsonText(const calc::CalculationOutcome& outcome);

// The outcome of the request, the same bytes, with the core writing its texts
// straight into out, their own characters escaped as the compiler built them.
void AppendResponseJson(TextBuffer& out, const calc::ResponseRequest& request);

// {"succeeded":false,"inputError":message}, on one line.
void AppendInputErrorJson(TextBuffer& out, std::string_view message);
std::string InputErrorJsonText(std::string_view message);

// A text as one JSON string literal, quotes included: '"', '\\' and the
// control characters escaped (\b \t \n \f \r, else \u00xx), everything else as
// it is. Every text written is UTF-8: should a byte sequence that is not UTF-8
// ever reach the output, each of its maximal invalid parts is written as
// U+FFFD instead, so that each request still gets its one output line.
void AppendJsonString(TextBuffer& out, std::string_view text);
std::string JsonStringLiteral(std::string_view text);

}  // namespace cli
