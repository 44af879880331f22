// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_request_fields.h"

#include <span>

#include "calc/catalogue.h"
#include "cli/json_outcome.h"

namespace cli {
namespace {

using calc::ResponseRequest;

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
    // With three entries, i = 1 gives ", " since 2 < 3, and i = 2 gives " or " since 3 is not.
    if (i > 0) listed += i + 1 < std::size(entries) ? ", " : " or ";
    listed += Described(entries[i]);
  }
  return listed;
}

// The index stays 64 bits wide here, so a huge number cannot be narrowed into a listed one.
bool Lists(std::span<const calc::UnitEntry> units, std::int64_t index) {
  for (const calc::UnitEntry& unit : units)
    if (unit.index == index) return true;
  return false;
}

}  // namespace

// The result points into kBatchFields itself; both readers subtract the array's start from it to
// get the key's bit, so "massText", entry 5, has bit 32.
const BatchField* FindBatchField(std::string_view key) {
  for (const BatchField& field : kBatchFields)
    if (key == field.key) return &field;
  return nullptr;
}

std::string Quoted(std::string_view key) { return JsonStringLiteral(key); }

// The value comes as text, so that an integer too big for std::int64_t can be named as well.
std::string OutOfRange(std::string_view key, const std::string& value, std::string_view allowed) {
  std::string what = Quoted(key) + " " + value + " is out of range";
  if (!allowed.empty()) what += ": " + std::string(allowed);
  return what;
}

// The excitation list; the amplitude units that the excitation fills in; the
// mass units, which base excitation leaves as they were: never filled (-1) or
// with any of their entries selected.
std::string ApplyIndices(const Indices& indices, ResponseRequest& request) {
  const calc::ExcitationEntry* excitation = nullptr;
  for (const calc::ExcitationEntry& entry : calc::kExcitations)
    if (static_cast<int>(entry.kind) == indices.excitation) excitation = &entry;
  // Settled first, because the units allowed depend on the excitation.
  if (excitation == nullptr)
    return OutOfRange("excitation", std::to_string(indices.excitation), Listed(calc::kExcitations));
  const bool appliedForce = excitation->kind == calc::ExcitationKind::AppliedForce;
  // Taking the last entry's index as the upper bound relies on kMassUnits being in ascending order
  // without gaps.
  const int lastMassUnit = calc::kMassUnits[std::size(calc::kMassUnits) - 1].index;
  const bool amplitudeListed = Lists(excitation->amplitudeUnits, indices.amplitudeUnit);
  // A massUnit of -1 thus passes for base excitation, while an applied force needs a listed unit.
  const bool massListed = appliedForce ? Lists(calc::kMassUnits, indices.massUnit)
                                       : indices.massUnit >= -1 && indices.massUnit <= lastMassUnit;
  if (!amplitudeListed || !massListed) {
    const std::string forExcitation = " for " + std::string(excitation->phrase);
    // When both units are wrong, only the amplitude unit is reported.
    if (!amplitudeListed)
      return OutOfRange("amplitudeUnit", std::to_string(indices.amplitudeUnit),
                        Listed(excitation->amplitudeUnits) + forExcitation);
    return OutOfRange(
        "massUnit", std::to_string(indices.massUnit),
        (appliedForce ? Listed(calc::kMassUnits) : "-1 to " + std::to_string(lastMassUnit)) + forExcitation);
  }
  // Reached only once all three indices have passed, so a refusal leaves the request unchanged and
  // the casts to int lose nothing.
  request.excitation = excitation->kind;
  request.amplitudeUnit = static_cast<int>(indices.amplitudeUnit);
  request.massUnit = static_cast<int>(indices.massUnit);
  return {};
}

}  // namespace cli
