// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/element_response.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/validation.h"

namespace pyresonax {
namespace {

// Handles one element of an array call at a time, passing numbers that are already parsed to the
// core. Each compute function asks for the first failed check before it derives anything, and
// fills its whole row with this NaN if there is one, so a bad element marks its own row and raises
// nothing. The failure code and the message table share one order, which lets a code be turned
// back into its text.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

const std::array<const char*, 5>& ValidationMessages() {
  // An entry's position is its code less one: kQMessage is code 1 and kBaseExcitationMessage code
  // 5, so reordering the entries renumbers the codes.
  static constexpr std::array<const char*, 5> kMessages = {calc::kQMessage, calc::kNaturalFrequencyMessage,
                                                           calc::kExcitationFrequencyMessage, calc::kForceMessage,
                                                           calc::kBaseExcitationMessage};
  return kMessages;
}

std::uint8_t FirstFailure(calc::ExcitationKind excitation, const calc::ValidatedInputs& inputs) {
  const char* failed = calc::FirstFailedCheck(excitation, inputs);
  if (failed == nullptr) return 0;
  const auto& messages = ValidationMessages();
  // Compares the characters, not the pointers, so a match does not depend on both sides sharing
  // one address.
  const auto found = std::find_if(messages.begin(), messages.end(),
                                  [&](const char* message) { return std::string_view(message) == failed; });
  // A match at position 2 gives 3, which leaves 0 free for a pass. A message absent from the table
  // would give 6, so a check added to the core needs its message added there too.
  return static_cast<std::uint8_t>(1 + (found - messages.begin()));
}

void ComputeForceElement(int forceUnit, int massUnit, const calc::ValidatedInputs& inputs, double mass, double* out) {
  if (calc::FirstFailedCheck(calc::ExcitationKind::AppliedForce, inputs) != nullptr) {
    std::fill_n(out, kForceColumns, kNaN);
    return;
  }
  const calc::DerivedQuantities derived = calc::DeriveQuantities(inputs);
  const calc::AppliedForceValues v = calc::ComputeAppliedForceValues(forceUnit, massUnit, mass, inputs, derived);
  // ColumnsOf pairs these values with the header names by position alone, so this order must
  // follow the CSV header.
  const double columns[kForceColumns] = {derived.frequencyRatio, v.phaseRadians, v.phaseDegrees, v.transferMagnitude,
                                         v.forceRatio,           v.displacement, v.velocity,     v.acceleration};
  std::copy_n(columns, kForceColumns, out);
}

void ComputeBaseElement(int accelUnit, const calc::ValidatedInputs& inputs, double* out) {
  if (calc::FirstFailedCheck(calc::ExcitationKind::BaseExcitation, inputs) != nullptr) {
    std::fill_n(out, kBaseColumns, kNaN);
    return;
  }
  const calc::DerivedQuantities derived = calc::DeriveQuantities(inputs);
  const calc::BaseExcitationValues v = calc::ComputeBaseExcitationValues(accelUnit, inputs, derived);
  // The motion values run from acceleration to displacement here, the reverse of the force row.
  const double columns[kBaseColumns] = {derived.frequencyRatio, v.phaseRadians, v.phaseDegrees, v.transmissibility,
                                        v.acceleration,         v.velocity,     v.displacement};
  std::copy_n(columns, kBaseColumns, out);
}

}  // namespace pyresonax
