// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_request.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "calc/catalogue.h"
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

// An entry of a list as a message names it: its number and its text.
std::string Described(const calc::ExcitationEntry& excitation) {
  return std::to_string(static_cast<int>(excitation.kind)) + " (" + std::string(excitation.word) + ")";
}

std::string Described(const calc::UnitEntry& unit) {
  return std::to_string(unit.index) + " (" + std::string(calc::UnitSymbol(unit.unit)) + ")";
}

// "0 (kg), 1 (lbm) or 2 (slugs)".
template <class Entries>
std::string Listed(const Entries& entries) {
  std::string listed;
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    if (i > 0) listed += i + 1 < std::size(entries) ? ", " : " or ";
    listed += Described(entries[i]);
  }
  return listed;
}

bool Lists(std::span<const calc::UnitEntry> units, std::int64_t index) {
  for (const calc::UnitEntry& unit : units)
    if (unit.index == index) return true;
  return false;
}

// Checks the indices against the lists of the form and stores them: the
// excitation list; the amplitude units that the excitation fills in; the mass
// units, which base excitation leaves as they were: never filled (-1) or
// with any of their entries selected.
std::string ApplyIndices(const Indices& indices, ResponseRequest& request) {
  const calc::ExcitationEntry* excitation = nullptr;
  for (const calc::ExcitationEntry& entry : calc::kExcitations)
    if (static_cast<int>(entry.kind) == indices.excitation) excitation = &entry;
  if (excitation == nullptr)
    return OutOfRange("excitation", std::to_string(indices.excitation), Listed(calc::kExcitations));
  const std::string forExcitation = " for " + std::string(excitation->phrase);
  if (!Lists(excitation->amplitudeUnits, indices.amplitudeUnit))
    return OutOfRange("amplitudeUnit", std::to_string(indices.amplitudeUnit),
                      Listed(excitation->amplitudeUnits) + forExcitation);
  const bool appliedForce = excitation->kind == calc::ExcitationKind::AppliedForce;
  const int lastMassUnit = calc::kMassUnits[std::size(calc::kMassUnits) - 1].index;
  if (appliedForce ? !Lists(calc::kMassUnits, indices.massUnit)
                   : indices.massUnit < -1 || indices.massUnit > lastMassUnit)
    return OutOfRange(
        "massUnit", std::to_string(indices.massUnit),
        (appliedForce ? Listed(calc::kMassUnits) : "-1 to " + std::to_string(lastMassUnit)) + forExcitation);
  request.excitation = excitation->kind;
  request.amplitudeUnit = static_cast<int>(indices.amplitudeUnit);
  request.massUnit = static_cast<int>(indices.massUnit);
  return {};
}

// Reads the request while the parser walks the line, in one pass and without
// exceptions: the first thing wrong is kept, a syntax error ends the walk.
class RequestReader final : public nlohmann::json_sax<Json> {
 public:
  ResponseRequest request;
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
    textField_ = nullptr;
    indexField_ = nullptr;
    for (const TextField& field : kTextFields)
      if (key == field.key) textField_ = &field;
    for (const IndexField& field : kIndexFields)
      if (key == field.key) indexField_ = &field;
    if (textField_ == nullptr && indexField_ == nullptr) {
      Note("unknown key " + Quoted(key));
    } else if (!seenKeys_.insert(key).second) {
      // The object would keep only one of the two values: ambiguous.
      Note("duplicate key " + Quoted(key));
    }
    key_ = key;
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
    } else if (depth_ == 1 && textField_ != nullptr) {
      if (kind == Kind::String)
        request.*textField_->member = std::move(*text);
      else
        Note(Quoted(key_) + " must be a string");
    } else if (depth_ == 1 && indexField_ != nullptr) {
      if (kind == Kind::Integer)
        indices.*indexField_->member = integer;
      else if (kind == Kind::HugeInteger)
        Note(OutOfRange(key_, std::to_string(huge)));
      else
        Note(Quoted(key_) + " must be an integer");
    }
    return true;
  }

  int depth_ = 0;
  std::string key_;
  const TextField* textField_ = nullptr;
  const IndexField* indexField_ = nullptr;
  std::set<std::string> seenKeys_;
};

}  // namespace

BatchLine ParseBatchLine(std::string_view line) {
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
