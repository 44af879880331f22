// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON objects that resonax-calc writes: one per outcome, one per bad
// batch line.
#pragma once

#include <string>
#include <string_view>

#include "calc/records.h"

namespace cli {

// {"succeeded":true,"report":{"phaseText":…,"responseText":…,"magnitudeText":…,
// "hasForceRatio":…,"forceRatioText":…}} or {"succeeded":false,"errorText":…},
// on one line without a line break, texts exactly as the core made them.
std::string OutcomeJsonText(const calc::CalculationOutcome& outcome);

// {"succeeded":false,"inputError":message}, on one line.
std::string InputErrorJsonText(std::string_view message);

// A text as one JSON string literal, quotes included.
std::string JsonStringLiteral(std::string_view text);

}  // namespace cli
