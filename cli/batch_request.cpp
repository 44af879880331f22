// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_request.h"

#include <simdjson.h>

#include <cstring>

#include "cli/batch_line_diagnosis.h"
#include "cli/batch_request_fields.h"

namespace cli {
namespace {

static_assert(kBatchLinePadding >= simdjson::SIMDJSON_PADDING);

// Requests are a few hundred bytes; a longer line is left to the diagnosis,
// which holds no index of it, so that no parser grows to the line limit.
constexpr std::size_t kFastLineBytes = std::size_t{64} << 10;

// Reads the object, its keys and their values; false at anything that is not
// a plain request, which the diagnosis then names. The DOM parser checks the
// whole line, with the fastest code the processor runs (chosen at run time).
bool ReadRequest(simdjson::dom::parser& parser, std::string_view line, calc::ResponseRequest& request,
                 Indices& indices) {
  simdjson::dom::object object;
  if (parser.parse(line.data(), line.size(), false).get(object)) return false;
  unsigned seen = 0;  // the fields met, one bit each
  for (const auto [key, value] : object) {
    const BatchField* known = FindBatchField(key);
    if (known == nullptr) return false;
    const unsigned bit = 1u << (known - kBatchFields);
    if ((seen & bit) != 0) return false;
    seen |= bit;
    if (known->text != nullptr) {
      std::string_view text;
      if (value.get_string().get(text)) return false;
      (request.*known->text).assign(text);
    } else if (value.get_int64().get(indices.*known->index)) {
      return false;
    }
  }
  return true;
}

}  // namespace

struct BatchLineParser::Simdjson {
  simdjson::dom::parser parser;
};

BatchLineParser::BatchLineParser() : simdjson_(std::make_unique<Simdjson>()) {}

BatchLineParser::~BatchLineParser() = default;

BatchLine BatchLineParser::Parse(std::string_view line) {
  BatchLine result;
  Indices indices;
  // simdjson refuses a NUL byte anywhere (in a string as an unescaped control
  // character, elsewhere as no JSON at all), so such a line reaches the
  // diagnosis too.
  if (line.size() > kFastLineBytes || !ReadRequest(simdjson_->parser, line, result.request, indices))
    return DiagnoseBatchLine(line);
  result.inputError = ApplyIndices(indices, result.request);
  result.valid = result.inputError.empty();
  if (!result.valid) result.request = {};
  return result;
}

BatchLine ParseBatchLine(std::string_view line) {
  thread_local BatchLineParser parser;
  thread_local std::string padded;
  padded.assign(line);
  padded.append(kBatchLinePadding, ' ');
  return parser.Parse({padded.data(), line.size()});
}

}  // namespace cli
