// SPDX-License-Identifier: GPL-3.0-or-later
// What resonax-calc must print for a request, built from the core's own
// outcome. The layout is the command line's and is written out here; the
// texts and their numbers are the core's, which the core's tests pin.
#pragma once

#include <string>

#include "calc/response.h"

namespace cli_test {

// The report's texts in the form's order, "\r\n" turned into "\n", one blank
// line between texts, a line break at the end.
inline std::string ExpectedTerminalText(const calc::ResponseReport& report) {
  const auto lines = [](std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
  };
  std::string expected =
      lines(report.phaseText) + "\n\n" + lines(report.responseText) + "\n\n" + lines(report.magnitudeText);
  if (report.hasForceRatio) expected += "\n\n" + lines(report.forceRatioText);
  return expected + "\n";
}

// A text of the core (printable ASCII, line breaks, tabs) as a JSON string.
inline std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (char c : text) {
    if (c == '\r')
      json += "\\r";
    else if (c == '\n')
      json += "\\n";
    else if (c == '\t')
      json += "\\t";
    else if (c == '"' || c == '\\')
      json += std::string("\\") + c;
    else
      json += c;
  }
  return json + "\"";
}

// The outcome as one JSON object on one line, without its line break.
inline std::string ExpectedJson(const calc::CalculationOutcome& outcome) {
  if (!outcome.succeeded) return R"({"succeeded":false,"errorText":)" + JsonString(outcome.errorText) + "}";
  const calc::ResponseReport& r = outcome.report;
  return R"({"succeeded":true,"report":{"phaseText":)" + JsonString(r.phaseText) + R"(,"responseText":)" +
         JsonString(r.responseText) + R"(,"magnitudeText":)" + JsonString(r.magnitudeText) + R"(,"hasForceRatio":)" +
         (r.hasForceRatio ? "true" : "false") + R"(,"forceRatioText":)" + JsonString(r.forceRatioText) + "}}";
}

}  // namespace cli_test
