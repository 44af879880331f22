// SPDX-License-Identifier: GPL-3.0-or-later
// The excitation frequencies of a sweep: N points from one frequency to
// another, evenly spaced on a logarithmic or a linear scale, both ends included.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sweep {

enum class Spacing { Log, Linear };

// The double nearest to 10 to the exponent: what a text "1e<exponent>" reads as.
double PowerOfTen(std::int64_t exponent);

// Empty when the range can be swept; otherwise why not, naming the option at
// fault: a bound that is not finite, from >= to, a non-positive --from with
// log spacing, a count of points outside 2..10,000,000.
std::string GridRangeError(double from, double to, std::int64_t points, Spacing spacing);

class FrequencyGrid {
 public:
  // The range must have passed GridRangeError.
  FrequencyGrid(double from, double to, std::int64_t points, Spacing spacing);

  std::int64_t size() const { return points_; }
  double from() const { return from_; }
  double to() const { return to_; }

  // The index-th frequency: exactly from at 0 and exactly to at size() - 1,
  // never outside [from, to], never below the one before it. With log spacing
  // between two powers of ten, a frequency that falls on a power of ten is
  // exactly that power (the double nearest to it, as "1e23" reads).
  double operator[](std::int64_t index) const;

 private:
  double from_, to_;
  std::int64_t points_;
  Spacing spacing_;
  double start_, span_;  // from and to - from, on the spacing's scale
  // The decimal exponents of from and of to - from, when both ends are powers
  // of ten on a log scale.
  std::optional<std::int64_t> startDecade_, spanDecades_;
};

}  // namespace sweep
