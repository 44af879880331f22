// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a batch line, where their values go, and the checks of the unit
// and excitation numbers: what both readers of a line share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/records.h"

namespace cli {

// The integer fields as read, before their ranges are checked.
struct Indices {
  std::int64_t excitation = 0;
  std::int64_t amplitudeUnit = 0;
  std::int64_t massUnit = 0;
};

// One key: a text passed on unchanged, or an index; exactly one member is set.
struct BatchField {
  std::string_view key;
  std::string calc::ResponseRequest::*text;
  std::int64_t Indices::*index;
};

inline constexpr BatchField kBatchFields[] = {
    {"excitation", nullptr, &Indices::excitation},
    {"qText", &calc::ResponseRequest::qText, nullptr},
    {"naturalFrequencyText", &calc::ResponseRequest::naturalFrequencyText, nullptr},
    {"excitationFrequencyText", &calc::ResponseRequest::excitationFrequencyText, nullptr},
    {"amplitudeText", &calc::ResponseRequest::amplitudeText, nullptr},
    {"massText", &calc::ResponseRequest::massText, nullptr},
    {"amplitudeUnit", nullptr, &Indices::amplitudeUnit},
    {"massUnit", nullptr, &Indices::massUnit},
};

// The field of the key, or nullptr for a key of none.
const BatchField* FindBatchField(std::string_view key);

// The key as a message quotes it: a JSON string literal.
std::string Quoted(std::string_view key);

// "\"key\" value is out of range", then ": " and the allowed values when given.
std::string OutOfRange(std::string_view key, const std::string& value, std::string_view allowed = {});

// Checks the indices against the lists of the form and stores them in the
// request: empty, or the message of the first one out of range.
std::string ApplyIndices(const Indices& indices, calc::ResponseRequest& request);

}  // namespace cli
