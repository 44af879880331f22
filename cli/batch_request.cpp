#include "cli/batch_request.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "cli/json_outcome.h"

namespace cli {
namespace {

using Json = nlohmann::json;
using calc::ResponseRequest;

struct TextField {
  std::string_view key;
  std::string ResponseRequest::*member;
};

constexpr TextField kTextFields[] = {
    {"qText", &ResponseRequest::qText},
    {"naturalFrequencyText", &ResponseRequest::naturalFrequencyText},
    {"excitationFrequencyText", &ResponseRequest::excitationFrequencyText},
    {"amplitudeText", &ResponseRequest::amplitudeText},
    {"massText", &ResponseRequest::massText},
};

// The integer fields as read, before their ranges are checked.
struct Indices {
  std::int64_t excitation = 0;
  std::int64_t amplitudeUnit = 0;
  std::int64_t massUnit = 0;
};

struct IndexField {
  std::string_view key;
  std::int64_t Indices::*member;
};

constexpr IndexField kIndexFields[] = {
    {"excitation", &Indices::excitation},
    {"amplitudeUnit", &Indices::amplitudeUnit},
    {"massUnit", &Indices::massUnit},
};

BatchLine Bad(std::string what) {
  BatchLine line;
  line.inputError = std::move(what);
  return line;
}

bool IsJsonWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsBlankLine(std::string_view line) {
  for (char c : line)
    if (!IsJsonWhiteSpace(c)) return false;
  return true;
}

std::string Quoted(std::string_view key) { return JsonStringLiteral(key); }

// "\"key\" value is out of range", then ": " and the allowed values when given.
std::string OutOfRange(std::string_view key, const std::string& value, std::string_view allowed = {}) {
  std::string what = Quoted(key) + " " + value + " is out of range";
  if (!allowed.empty()) what += ": " + std::string(allowed);
  return what;
}

// Unsigned integers beyond int64 are out of every range.
bool FitsInt64(const Json& value) {
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return !value.is_number_unsigned() || value.get<std::uint64_t>() <= kMax;
}

// Stores one key's value into the request or the indices; returns what is
// wrong with it, or an empty text.
std::string ReadField(const std::string& key, const Json& value, ResponseRequest& request, Indices& indices) {
  for (const TextField& field : kTextFields) {
    if (key != field.key) continue;
    if (!value.is_string()) return Quoted(key) + " must be a string";
    request.*field.member = value.get<std::string>();
    return {};
  }
  for (const IndexField& field : kIndexFields) {
    if (key != field.key) continue;
    if (!value.is_number_integer()) return Quoted(key) + " must be an integer";
    if (!FitsInt64(value)) return OutOfRange(key, value.dump());
    indices.*field.member = value.get<std::int64_t>();
    return {};
  }
  return "unknown key " + Quoted(key);
}

// The values a list of the form can give, and how a message lists them.
struct Range {
  std::int64_t low, high;
  std::string_view allowed;
};

constexpr Range kExcitations{0, 1, "0 (applied force) or 1 (base excitation)"};
constexpr Range kForceUnits{0, 1, "0 (N) or 1 (lbf) for an applied force"};
constexpr Range kAccelUnits{0, 3, "0 (G), 1 (m/sec^2), 2 (ft/sec^2) or 3 (in/sec^2) for base excitation"};
constexpr Range kAppliedForceMassUnits{0, 2, "0 (kg), 1 (lbm) or 2 (slugs) for an applied force"};
constexpr Range kBaseExcitationMassUnits{-1, 2, "-1 to 2 for base excitation"};

std::string CheckRange(std::string_view key, std::int64_t value, const Range& range) {
  if (value >= range.low && value <= range.high) return {};
  return OutOfRange(key, std::to_string(value), range.allowed);
}

// Checks the indices against the lists of the form and stores them.
std::string ApplyIndices(const Indices& indices, ResponseRequest& request) {
  const bool appliedForce = indices.excitation == 0;
  std::string wrong = CheckRange("excitation", indices.excitation, kExcitations);
  if (wrong.empty())
    wrong = CheckRange("amplitudeUnit", indices.amplitudeUnit, appliedForce ? kForceUnits : kAccelUnits);
  if (wrong.empty())
    wrong = CheckRange("massUnit", indices.massUnit, appliedForce ? kAppliedForceMassUnits : kBaseExcitationMassUnits);
  if (!wrong.empty()) return wrong;
  request.excitation = calc::ExcitationFromIndex(static_cast<int>(indices.excitation));
  request.amplitudeUnit = static_cast<int>(indices.amplitudeUnit);
  request.massUnit = static_cast<int>(indices.massUnit);
  return {};
}

}  // namespace

BatchLine ParseBatchLine(std::string_view line) {
  if (IsBlankLine(line)) return Bad("blank line");

  // The parsed object would keep only the last of two equal keys; a request
  // that names a field twice is ambiguous, so it is refused.
  std::set<std::string> keys;
  std::string duplicateKey;
  const Json::parser_callback_t noteKeys = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::key && depth == 1 && !keys.insert(parsed.get<std::string>()).second &&
        duplicateKey.empty())
      duplicateKey = parsed.get<std::string>();
    return true;
  };

  Json object;
  try {
    object = Json::parse(line, noteKeys);
  } catch (const Json::parse_error& error) {
    // The parser's own message quotes the bytes it read, which need not be
    // text; the position says enough.
    return Bad("not valid JSON (error at byte " + std::to_string(error.byte) + ")");
  }
  if (!object.is_object()) return Bad("not a JSON object");
  if (!duplicateKey.empty()) return Bad("duplicate key " + Quoted(duplicateKey));

  BatchLine result;
  Indices indices;
  for (const auto& [key, value] : object.items()) {
    std::string wrong = ReadField(key, value, result.request, indices);
    if (!wrong.empty()) return Bad(std::move(wrong));
  }
  std::string wrong = ApplyIndices(indices, result.request);
  if (!wrong.empty()) return Bad(std::move(wrong));
  result.valid = true;
  return result;
}

}  // namespace cli
