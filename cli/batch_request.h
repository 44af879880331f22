// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a batch: a JSON object with the ResponseRequest's own field
// names, turned into the request the desktop form would have built.
#pragma once

#include <string>
#include <string_view>

#include "calc/records.h"

namespace cli {

struct BatchLine {
  bool valid = false;
  calc::ResponseRequest request;  // meaningful only when valid
  std::string inputError;         // what is wrong, when !valid
};

// The line must be one JSON object whose keys are among "excitation", "qText",
// "naturalFrequencyText", "excitationFrequencyText", "amplitudeText",
// "massText" (strings, passed on unchanged; missing means empty),
// "amplitudeUnit" and "massUnit" (integers; missing means 0), each at most once.
// A NUL byte anywhere makes the line invalid. The numbers must be ones the form can produce: excitation 0 or 1;
// amplitudeUnit 0..1 for an applied force, 0..3 for base excitation; massUnit
// 0..2 for an applied force, -1..2 for base excitation (the form passes -1
// when its mass list was never filled, and the core does not read it then).
BatchLine ParseBatchLine(std::string_view line);

}  // namespace cli
