// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep/frequency_grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sweep {
namespace {

constexpr std::int64_t kMinimumSweepPoints = 2;
constexpr std::int64_t kMaximumSweepPoints = 10'000'000;

// The exponent when the frequency is a power of ten.
std::optional<std::int64_t> DecadeOf(double frequency) {
  const double exponent = std::round(std::log10(frequency));
  if (!std::isfinite(exponent) || PowerOfTen(static_cast<std::int64_t>(exponent)) != frequency) return std::nullopt;
  return static_cast<std::int64_t>(exponent);
}

}  // namespace

double PowerOfTen(std::int64_t exponent) {
  const std::string text = "1e" + std::to_string(exponent);
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string GridRangeError(double from, double to, std::int64_t points, Spacing spacing) {
  if (!std::isfinite(from)) return "--from must be a finite frequency";
  if (!std::isfinite(to)) return "--to must be a finite frequency";
  if (!(from < to)) return "--from must be below --to";
  if (spacing == Spacing::Log && !(from > 0.0)) return "--from must be above 0 with log spacing";
  if (points < kMinimumSweepPoints || points > kMaximumSweepPoints) return "--points must be from 2 to 10000000";
  return {};
}

FrequencyGrid::FrequencyGrid(double from, double to, std::int64_t points, Spacing spacing)
    : from_(from), to_(to), points_(points), spacing_(spacing) {
  // The log scale goes through decimal logarithms: a range of many decades
  // never overflows on the way, and the decades of a range between powers of
  // ten fall on exactly 10, 100, ...
  start_ = spacing == Spacing::Log ? std::log10(from) : from;
  span_ = spacing == Spacing::Log ? std::log10(to) - start_ : to - from;
  if (spacing == Spacing::Log) {
    const auto fromDecade = DecadeOf(from), toDecade = DecadeOf(to);
    if (fromDecade && toDecade) startDecade_ = *fromDecade, spanDecades_ = *toDecade - *fromDecade;
  }
}

double FrequencyGrid::operator[](std::int64_t index) const {
  if (index <= 0) return from_;
  if (index >= points_ - 1) return to_;
  if (startDecade_) {
    // A power of ten exactly where the exponent is a whole number: the
    // rounding of the scaled exponent and of pow() never shows there.
    const std::int64_t numerator = *startDecade_ * (points_ - 1) + *spanDecades_ * index;
    if (numerator % (points_ - 1) == 0) return PowerOfTen(numerator / (points_ - 1));
  }
  const double t = static_cast<double>(index) / static_cast<double>(points_ - 1);
  const double scaled = start_ + span_ * t;
  return std::clamp(spacing_ == Spacing::Log ? std::pow(10.0, scaled) : scaled, from_, to_);
}

}  // namespace sweep
