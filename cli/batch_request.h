// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a batch: a JSON object with the ResponseRequest's own field
// names, turned into the request the desktop form would have built.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "calc/records.h"

namespace cli {

struct BatchLine {
  bool valid = false;
  calc::ResponseRequest request;  // meaningful only when valid
  std::string inputError;         // what is wrong, when !valid
};

// How many readable bytes BatchLineParser needs after a line's last byte
// (whatever they hold).
inline constexpr std::size_t kBatchLinePadding = 64;

// Reads lines fast, with buffers kept from one line to the next: one per
// thread. A line that is anything but a plain request (bad JSON, a key or a
// value that is refused, escapes it cannot vouch for, a long line) goes to
// DiagnoseBatchLine, so that every answer is the one it gives.
class BatchLineParser {
 public:
  BatchLineParser();
  ~BatchLineParser();
  BatchLineParser(const BatchLineParser&) = delete;
  BatchLineParser& operator=(const BatchLineParser&) = delete;

  // line must be followed in memory by kBatchLinePadding readable bytes.
  BatchLine Parse(std::string_view line);

 private:
  struct Simdjson;
  std::unique_ptr<Simdjson> simdjson_;
};

// The line must be one JSON object whose keys are among "excitation", "qText",
// "naturalFrequencyText", "excitationFrequencyText", "amplitudeText",
// "massText" (strings, passed on unchanged; missing means empty),
// "amplitudeUnit" and "massUnit" (integers; missing means 0), each at most once.
// A NUL byte anywhere makes the line invalid. The numbers must be ones the form can produce: excitation 0 or 1;
// amplitudeUnit 0..1 for an applied force, 0..3 for base excitation; massUnit
// 0..2 for an applied force, -1..2 for base excitation (the form passes -1
// when its mass list was never filled, and the core does not read it then).
// Reads a copy of the line with a parser of the calling thread.
BatchLine ParseBatchLine(std::string_view line);

}  // namespace cli
