// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep/plot_points.h"

#include <algorithm>
#include <cmath>

namespace sweep {
namespace {

// Up to this many runs; a sweep of at most twice as many rows is drawn whole.
constexpr std::int64_t kPlotRuns = 2000;

// The axis of a figure places its decades with powers of ten and their
// ratios, one decade beyond each end: within these bounds none overflows.
constexpr double kLowestAxisValue = 1e-300, kHighestAxisValue = 1e300;
constexpr double kMostAxisDecades = 300.0;

}  // namespace

std::int64_t PlotRunRows(std::int64_t rows) { return std::max<std::int64_t>(1, (rows + kPlotRuns - 1) / kPlotRuns); }

std::string LogAxisRangeError(std::string_view what, double low, double high) {
  if (low >= kLowestAxisValue && high <= kHighestAxisValue && std::log10(high) - std::log10(low) <= kMostAxisDecades)
    return {};
  return "cannot plot: " + std::string(what) +
         " go beyond what a logarithmic axis shows (1e-300 to 1e300, at most 300 decades)";
}

std::size_t RemoveUndrawablePoints(std::vector<PlotPoint>& points) {
  const auto undrawable = [](const PlotPoint& point) {
    return !(std::isfinite(point.magnitude) && point.magnitude > 0.0 && std::isfinite(point.phaseDegrees));
  };
  const auto end = std::remove_if(points.begin(), points.end(), undrawable);
  const auto removed = static_cast<std::size_t>(points.end() - end);
  points.erase(end, points.end());
  return removed;
}

std::string PlotPointsError(const std::vector<PlotPoint>& points) {
  if (points.empty()) return "cannot plot: no frequency has a finite magnitude";
  const auto byMagnitude = [](const PlotPoint& a, const PlotPoint& b) { return a.magnitude < b.magnitude; };
  const auto [smallest, largest] = std::minmax_element(points.begin(), points.end(), byMagnitude);
  return LogAxisRangeError("the magnitudes", smallest->magnitude, largest->magnitude);
}

void KeepPlotPoints(std::span<const PlotPoint> run, std::vector<PlotPoint>& kept) {
  if (run.size() <= 2) {
    kept.insert(kept.end(), run.begin(), run.end());
    return;
  }
  const auto byMagnitude = [](const PlotPoint& a, const PlotPoint& b) { return a.magnitude < b.magnitude; };
  const auto [smallest, largest] = std::minmax_element(run.begin(), run.end(), byMagnitude);
  kept.push_back(*std::min(smallest, largest));
  if (smallest != largest) kept.push_back(*std::max(smallest, largest));
}

}  // namespace sweep
