// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_outcome.h"

#include <nlohmann/json.hpp>

namespace cli {
namespace {

using Json = nlohmann::ordered_json;

// Every text written is UTF-8: the core's texts are ASCII and every text taken
// from a batch line was valid UTF-8 when parsed. Should a byte that is not
// UTF-8 ever reach the output it is written as U+FFFD instead of aborting the
// line, so that each request still gets its one output line.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string OutcomeJsonText(const calc::CalculationOutcome& outcome) {
  Json json;
  json["succeeded"] = outcome.succeeded;
  if (outcome.succeeded) {
    const calc::ResponseReport& report = outcome.report;
    json["report"] = {{"phaseText", report.phaseText},
                      {"responseText", report.responseText},
                      {"magnitudeText", report.magnitudeText},
                      {"hasForceRatio", report.hasForceRatio},
                      {"forceRatioText", report.forceRatioText}};
  } else {
    json["errorText"] = outcome.errorText;
  }
  return Dump(json);
}

std::string InputErrorJsonText(std::string_view message) {
  Json json;
  json["succeeded"] = false;
  json["inputError"] = message;
  return Dump(json);
}

std::string JsonStringLiteral(std::string_view text) { return Dump(Json(text)); }

}  // namespace cli
