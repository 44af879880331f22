// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/element_response.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/validation.h"

namespace pyresonax {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Doubles mapped to integers of the same order (NaNs aside), so that the
// least passing value is found by bisection over all of them.
std::int64_t OrderKey(double value) {
  const auto bits = std::bit_cast<std::int64_t>(value);
  return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

double FromOrderKey(std::int64_t key) {
  return std::bit_cast<double>(key < 0 ? std::numeric_limits<std::int64_t>::min() - key : key);
}

std::string calc::ResponseRequest::*const kCheckedTexts[] = {
    &calc::ResponseRequest::qText,
    &calc::ResponseRequest::naturalFrequencyText,
    &calc::ResponseRequest::excitationFrequencyText,
    &calc::ResponseRequest::amplitudeText,
};

}  // namespace

std::string ExactText(double value) {
  if (std::isinf(value)) return value > 0 ? "1e999" : "-1e999";
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

ElementValidation::ElementValidation(calc::ExcitationKind excitation) {
  messages_ = {calc::kQMessage, calc::kNaturalFrequencyMessage, calc::kExcitationFrequencyMessage,
               excitation == calc::ExcitationKind::AppliedForce ? calc::kForceMessage : calc::kBaseExcitationMessage};
  calc::ResponseRequest request;
  request.excitation = excitation;
  for (std::size_t check = 0; check < least_.size(); ++check) {
    // Every earlier check is given the least value it passes; the later
    // texts are left empty, since the chain stops at this check or passes it.
    const auto passes = [&](double value) {
      request.*kCheckedTexts[check] = ExactText(value);
      return calc::ValidateRequest(request).errorText != messages_[check];
    };
    std::int64_t low = OrderKey(-kInfinity), high = OrderKey(kInfinity);
    if (!passes(kInfinity)) {
      least_[check] = kNaN;  // passes nothing
    } else {
      while (low < high) {  // the least key that passes lies in [low, high]
        // The distance from the least key to the greatest exceeds an int64.
        const std::int64_t middle =
            low + static_cast<std::int64_t>((static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low)) / 2);
        if (passes(FromOrderKey(middle)))
          high = middle;
        else
          low = middle + 1;
      }
      least_[check] = FromOrderKey(low);
    }
    request.*kCheckedTexts[check] = ExactText(least_[check]);
  }
}

std::uint8_t ElementValidation::FirstFailure(const CheckedNumbers& n) const {
  const double values[] = {n.q, n.naturalFrequency, n.excitationFrequency, n.amplitude};
  for (std::size_t check = 0; check < least_.size(); ++check)
    if (!(values[check] >= least_[check])) return static_cast<std::uint8_t>(check + 1);
  return 0;
}

namespace {

calc::ValidatedInputs Inputs(const CheckedNumbers& n) {
  return {n.q, n.naturalFrequency, n.excitationFrequency, n.amplitude};
}

}  // namespace

ForceElements::ForceElements(int forceUnit, int massUnit) : lastMass_(kNaN) {
  request_.excitation = calc::ExcitationKind::AppliedForce;
  request_.amplitudeUnit = forceUnit;
  request_.massUnit = massUnit;
}

void ForceElements::Compute(const CheckedNumbers& numbers, double mass, const ElementValidation& validation,
                            double* out) {
  if (validation.FirstFailure(numbers) != 0) {
    for (int column = 0; column < kForceColumns; ++column) out[column] = kNaN;
    return;
  }
  if (std::bit_cast<std::uint64_t>(mass) != std::bit_cast<std::uint64_t>(lastMass_)) {
    request_.massText = ExactText(mass);
    lastMass_ = mass;
  }
  const calc::ValidatedInputs inputs = Inputs(numbers);
  const calc::DerivedQuantities derived = calc::DeriveQuantities(inputs);
  const calc::AppliedForceValues v = calc::ComputeAppliedForceValues(request_, inputs, derived);
  const bool massKnown = !std::isnan(mass);
  const double columns[kForceColumns] = {derived.frequencyRatio,
                                         v.phaseRadians,
                                         v.phaseDegrees,
                                         v.transferMagnitude,
                                         v.forceRatio,
                                         massKnown ? v.displacement : kNaN,
                                         massKnown ? v.velocity : kNaN,
                                         massKnown ? v.acceleration : kNaN};
  for (int column = 0; column < kForceColumns; ++column) out[column] = columns[column];
}

BaseElements::BaseElements(int accelUnit) {
  request_.excitation = calc::ExcitationKind::BaseExcitation;
  request_.amplitudeUnit = accelUnit;
}

void BaseElements::Compute(const CheckedNumbers& numbers, const ElementValidation& validation, double* out) const {
  if (validation.FirstFailure(numbers) != 0) {
    for (int column = 0; column < kBaseColumns; ++column) out[column] = kNaN;
    return;
  }
  const calc::ValidatedInputs inputs = Inputs(numbers);
  const calc::DerivedQuantities derived = calc::DeriveQuantities(inputs);
  const calc::BaseExcitationValues v = calc::ComputeBaseExcitationValues(request_, inputs, derived);
  const double columns[kBaseColumns] = {derived.frequencyRatio, v.phaseRadians, v.phaseDegrees, v.transmissibility,
                                        v.acceleration,         v.velocity,     v.displacement};
  for (int column = 0; column < kBaseColumns; ++column) out[column] = columns[column];
}

}  // namespace pyresonax
