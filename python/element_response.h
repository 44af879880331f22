// SPDX-License-Identifier: GPL-3.0-or-later
// One element of an array call: the core's single calculation of the request
// whose texts are that element's numbers, written back exactly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calc/records.h"

namespace pyresonax {

// The checked numbers of one element, in the order the core checks them.
struct CheckedNumbers {
  double q, naturalFrequency, excitationFrequency, amplitude;
};

// What the core's validation decides for every number of each check: the
// least value each check passes, found from the core's own ValidateRequest
// (each check passes a value when it is at least that value, and fails a NaN).
class ElementValidation {
 public:
  explicit ElementValidation(calc::ExcitationKind excitation);

  // 0 when the element passes; otherwise 1 + the index of the first failing
  // check in Messages().
  std::uint8_t FirstFailure(const CheckedNumbers& numbers) const;

  // The core's message of each check.
  const std::array<std::string, 4>& Messages() const { return messages_; }

 private:
  std::array<double, 4> least_{};
  std::array<std::string, 4> messages_;
};

// A text that the core reads as exactly the value: the shortest round-trip
// form, and for an infinity a magnitude beyond a double. No text reads as a
// NaN.
std::string ExactText(double value);

// The columns of an applied-force element, in the order of the sweep's CSV
// after its frequency column.
inline constexpr int kForceColumns = 8;
// The columns of a base-excitation element, likewise.
inline constexpr int kBaseColumns = 7;

// Computes elements of one array call. Keeps the text of the last mass it was
// given, so that a mass repeated along the array is written once.
class ForceElements {
 public:
  ForceElements(int forceUnit, int massUnit);
  // Writes the kForceColumns numbers of the element to out; all NaN when
  // validation fails. A NaN mass (no text reads as one) makes the
  // displacement, velocity and acceleration NaN.
  void Compute(const CheckedNumbers& numbers, double mass, const ElementValidation& validation, double* out);

 private:
  calc::ResponseRequest request_;
  double lastMass_;
};

class BaseElements {
 public:
  explicit BaseElements(int accelUnit);
  void Compute(const CheckedNumbers& numbers, const ElementValidation& validation, double* out) const;

 private:
  calc::ResponseRequest request_;
};

}  // namespace pyresonax
