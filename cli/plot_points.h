// SPDX-License-Identifier: GPL-3.0-or-later
// The points of a sweep that its plot draws. A plot cannot show more points
// than it has pixels, so long sweeps are thinned run by run, keeping in each run
// of consecutive rows the ones of smallest and largest magnitude: the
// resonance peak and the valleys survive.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace cli {

struct PlotPoint {
  double frequency = 0.0;
  double magnitude = 0.0;
  double phaseDegrees = 0.0;
};

// How many consecutive rows form one run for a sweep of the given size. A
// sweep is cut into a fixed number of runs at the most, so a short one has
// runs of one row and is drawn whole.
std::int64_t PlotRunRows(std::int64_t rows);

// Appends to kept the points of one run, in row order: all of them when the
// run has one or two, else its smallest and its largest magnitude.
void KeepPlotPoints(std::span<const PlotPoint> run, std::vector<PlotPoint>& kept);

}  // namespace cli
