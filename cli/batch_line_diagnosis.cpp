// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_line_diagnosis.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "cli/batch_request_fields.h"

namespace cli {
namespace {

using Json = nlohmann::json;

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

// Reads the request while the parser walks the line, in one pass and without
// exceptions: the first thing wrong is kept, a syntax error ends the walk.
class RequestReader final : public nlohmann::json_sax<Json> {
 public:
  calc::ResponseRequest request;
  Indices indices;
  std::string syntaxError;  // the line is not JSON at all
  std::string wrong;        // the first other fault

  bool null() override { return Value(Kind::Other); }
  bool boolean(bool) override { return Value(Kind::Other); }
  bool number_integer(std::int64_t value) override { return Value(Kind::Integer, nullptr, value); }
  bool number_unsigned(std::uint64_t value) override {
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return Value(Kind::HugeInteger, nullptr, 0, value);
    return Value(Kind::Integer, nullptr, static_cast<std::int64_t>(value));
  }
  bool number_float(double, const std::string&) override { return Value(Kind::Other); }
  bool string(std::string& text) override { return Value(Kind::String, &text); }
  bool binary(Json::binary_t&) override { return Value(Kind::Other); }
  bool start_object(std::size_t) override { return Value(Kind::Object) && Enter(); }
  bool start_array(std::size_t) override { return Value(Kind::Other) && Enter(); }
  bool end_object() override { return Leave(); }
  bool end_array() override { return Leave(); }

  bool key(std::string& key) override {
    if (depth_ != 1) return true;
    field_ = FindBatchField(key);
    if (field_ == nullptr) {
      Note("unknown key " + Quoted(key));
    } else {
      const unsigned bit = 1u << (field_ - kBatchFields);
      // The object would keep only one of the two values: ambiguous.
      if ((seen_ & bit) != 0) Note("duplicate key " + Quoted(key));
      seen_ |= bit;
    }
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const Json::exception& error) override {
    constexpr int kNumberOverflow = 406;  // the parser's id for a number beyond a double
    // The parser's own message quotes the bytes it read, which need not be
    // text; the position says enough.
    syntaxError = error.id == kNumberOverflow ? "a number is out of the range of a double"
                                              : "not valid JSON (error at byte " + std::to_string(position) + ")";
    return false;
  }

 private:
  enum class Kind { String, Integer, HugeInteger, Object, Other };

  void Note(std::string what) {
    if (wrong.empty()) wrong = std::move(what);
  }

  bool Enter() {
    ++depth_;
    return true;
  }
  bool Leave() {
    --depth_;
    return true;
  }

  // A value at the top (must be the object) or of a top-level key; deeper
  // values belong to a value already refused.
  bool Value(Kind kind, std::string* text = nullptr, std::int64_t integer = 0, std::uint64_t huge = 0) {
    if (depth_ == 0) {
      if (kind != Kind::Object) Note("not a JSON object");
    } else if (depth_ == 1 && field_ != nullptr && field_->text != nullptr) {
      if (kind == Kind::String)
        request.*field_->text = std::move(*text);
      else
        Note(Quoted(field_->key) + " must be a string");
    } else if (depth_ == 1 && field_ != nullptr) {
      if (kind == Kind::Integer)
        indices.*field_->index = integer;
      else if (kind == Kind::HugeInteger)
        Note(OutOfRange(field_->key, std::to_string(huge)));
      else
        Note(Quoted(field_->key) + " must be an integer");
    }
    return true;
  }

  int depth_ = 0;
  const BatchField* field_ = nullptr;  // the field of the current top-level key
  unsigned seen_ = 0;                  // the fields met, one bit each
};

}  // namespace

BatchLine DiagnoseBatchLine(std::string_view line) {
  if (IsBlankLine(line)) return Bad("blank line");
  // The parser would take a NUL byte for the end of the text and never see
  // what follows it.
  if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos)
    return Bad("not valid JSON (a NUL byte at byte " + std::to_string(nul + 1) + ")");
  RequestReader reader;
  Json::sax_parse(line, &reader);
  if (!reader.syntaxError.empty()) return Bad(std::move(reader.syntaxError));
  if (!reader.wrong.empty()) return Bad(std::move(reader.wrong));
  BatchLine result;
  result.request = std::move(reader.request);
  std::string wrong = ApplyIndices(reader.indices, result.request);
  if (!wrong.empty()) return Bad(std::move(wrong));
  result.valid = true;
  return result;
}

}  // namespace cli
