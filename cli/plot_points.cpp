// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/plot_points.h"

#include <algorithm>

namespace cli {
namespace {

// Up to this many runs; a sweep of at most twice as many rows is drawn whole.
constexpr std::int64_t kPlotRuns = 2000;

}  // namespace

std::int64_t PlotRunRows(std::int64_t rows) { return std::max<std::int64_t>(1, (rows + kPlotRuns - 1) / kPlotRuns); }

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

}  // namespace cli
