// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep/form_curve.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "calc/number_format.h"
#include "calc/validation.h"
#include "sweep/curve_description.h"
#include "sweep/excitation_rows.h"
#include "sweep/plot_points.h"
#include "sweep/sweep_csv.h"

namespace sweep {
namespace {

constexpr std::int64_t kMarginDecades = 2;
// About one point for each pixel of a window's axis, which shows five
// decades or more.
constexpr std::int64_t kPointsPerDecade = 100;
// Around fn, out to ten half-power bandwidths (fn / Q) on each side, at most
// to fn / 2 and 2 fn: 400 steps put one within 1/40 of a bandwidth of the
// peak, where a resonance stands at 99.9 % of its height, and twenty within
// the half-power band. The stretch's middle is fn itself.
constexpr double kStretchBandwidths = 10.0;
// As a fraction of fn; reached for a Q of 10 or less.
constexpr double kWidestStretch = 1.0;
constexpr double kNarrowestStretch = 1e-9;  // an infinite Q has no bandwidth
// An odd count, so that index 200 falls on the logarithmic middle of the stretch.
constexpr std::int64_t kStretchPoints = 401;

// %10.3g as the form prints it, without the padding.
std::string FormNumber(double value) {
  const std::string text = calc::FormatG3(value);
  return text.substr(text.find_first_not_of(' '));
}

// Computed at the exact excitation frequency, not read off the curve, since that frequency need
// not be one of the grids' points.
template <class Kind>
OperatingPoint CalculatedPoint(const Kind& kind, const calc::ValidatedInputs& inputs) {
  const Row<Kind> row = RowAt(kind, inputs, inputs.excitationFrequency);
  const double magnitude = Kind::Magnitude(row.values);
  return {inputs.excitationFrequency, magnitude, row.values.phaseDegrees,
          std::string(Kind::kMagnitudeName) + " = " + FormNumber(magnitude) + ", phase " +
              FormNumber(row.values.phaseDegrees) + " deg"};
}

template <class Kind>
FormCurve Make(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs) {
  FormCurve made;
  const Kind kind(request);
  const std::vector<FrequencyGrid> grids = FormCurveGrids(inputs);
  if (grids.empty()) {
    // Zero lies below the axis minimum of 1e-300, so this call is sure to return the message.
    made.error = LogAxisRangeError("the frequencies", 0.0, 0.0);  // its message for any range refused
    return made;
  }
  std::vector<PlotPoint> points;
  for (double frequency : FormCurveFrequencies(grids)) {
    const Row<Kind> row = RowAt(kind, inputs, frequency);
    points.push_back({frequency, Kind::Magnitude(row.values), row.values.phaseDegrees});
  }
  // Must come before PlotPointsError, which takes logarithms of the smallest and largest magnitude
  // left.
  RemoveUndrawablePoints(points);
  made.error = PlotPointsError(points);
  if (!made.error.empty()) return made;
  made.curve = DescribeCurve(request, inputs, inputs.excitationFrequency, points);
  // Above sqrt(2) fn the base motion is attenuated, whatever the Q. FormNumber keeps the label
  // short: fn = 10 gives 14.1 Hz.
  if constexpr (std::is_same_v<Kind, BaseExcitationRows>) {
    const double crossover = std::sqrt(2.0) * inputs.naturalFrequency;
    made.curve.marks.push_back({crossover, "\u221a2\u00b7fn = " + FormNumber(crossover) + " Hz (T = 1)"});
  }
  made.curve.operatingPoint = CalculatedPoint(kind, inputs);
  return made;
}

// Rows that a figure would have to leave out stay in the CSV, as nothing is filtered here. When
// the range is refused there are no frequencies and the result is the header alone.
template <class Kind>
std::string Csv(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs) {
  const Kind kind(request);
  std::string csv = kind.Header();
  for (double frequency : FormCurveFrequencies(FormCurveGrids(inputs))) {
    const Row<Kind> row = RowAt(kind, inputs, frequency);
    // The spare room is for number writing, which copies fixed blocks that can run past the digits
    // it keeps.
    char line[kCsvRowMaxChars + kShortestNumberRoom];
    csv.append(line, WriteCsvRow(line, frequency, row.derived, row.values));
  }
  return csv;
}

}  // namespace

// Returns a wide grid over whole decades and a dense one around fn. With fn = 50, f = 60 and Q =
// 10 the wide one runs from 0.1 to 10000 in 501 points, the dense one from 25 to 100 in 401.
std::vector<FrequencyGrid> FormCurveGrids(const calc::ValidatedInputs& inputs) {
  const double fn = inputs.naturalFrequency;
  const double low = std::min(fn, inputs.excitationFrequency), high = std::max(fn, inputs.excitationFrequency);
  // Zero and negative values have no usable logarithm, and an infinite one could not be cast to an
  // integer exponent below.
  if (!(low > 0.0) || !std::isfinite(high)) return {};
  const auto first = static_cast<std::int64_t>(std::floor(std::log10(low))) - kMarginDecades;
  const auto last = static_cast<std::int64_t>(std::ceil(std::log10(high))) + kMarginDecades;
  const double from = PowerOfTen(first), to = PowerOfTen(last);
  // Q = 100 gives 0.1, a stretch from fn / 1.1 to 1.1 fn. An infinite Q gives 0, which the lower
  // bound lifts so that the stretch keeps a length.
  const double width = std::clamp(kStretchBandwidths / inputs.q, kNarrowestStretch, kWidestStretch);
  const double stretchFrom = fn / (1.0 + width), stretchTo = fn * (1.0 + width);
  // The last test also catches an upper end too large for a double: PowerOfTen then returns 0,
  // which the axis check alone would let pass.
  if (!LogAxisRangeError("the frequencies", from, to).empty() || !(stretchFrom < stretchTo) || stretchTo > to)
    return {};
  return {FrequencyGrid(from, to, (last - first) * kPointsPerDecade + 1, Spacing::Log),
          FrequencyGrid(stretchFrom, stretchTo, kStretchPoints, Spacing::Log)};
}

// The grids overlap, so their points are merged by sorting. Only exactly equal values collapse:
// with fn = 20 and Q = 10 the stretch starts at 10, which is also a point of the wide grid, and 10
// is kept once.
std::vector<double> FormCurveFrequencies(const std::vector<FrequencyGrid>& grids) {
  std::vector<double> frequencies;
  for (const FrequencyGrid& grid : grids)
    for (std::int64_t i = 0; i < grid.size(); ++i) frequencies.push_back(grid[i]);
  std::sort(frequencies.begin(), frequencies.end());
  frequencies.erase(std::unique(frequencies.begin(), frequencies.end()), frequencies.end());
  return frequencies;
}

// A request that fails validation returns the validator's text as the error, with an empty curve.
FormCurve MakeFormCurve(const calc::ResponseRequest& request) {
  const calc::ValidationResult validation = calc::ValidateRequest(request);
  if (!validation.passed) return {validation.errorText, {}};
  if (request.excitation == calc::ExcitationKind::AppliedForce)
    return Make<AppliedForceRows>(request, validation.inputs);
  return Make<BaseExcitationRows>(request, validation.inputs);
}

// Gives an empty string for a request that fails validation, without even the header.
std::string FormCurveCsv(const calc::ResponseRequest& request) {
  const calc::ValidationResult validation = calc::ValidateRequest(request);
  if (!validation.passed) return {};
  if (request.excitation == calc::ExcitationKind::AppliedForce)
    return Csv<AppliedForceRows>(request, validation.inputs);
  return Csv<BaseExcitationRows>(request, validation.inputs);
}

}  // namespace sweep
