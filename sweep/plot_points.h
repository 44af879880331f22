// SPDX-License-Identifier: GPL-3.0-or-later
// The points of a sweep that its plot draws. A plot cannot show more points
// than it has pixels, so long sweeps are thinned run by run, keeping in each run
// of consecutive rows the ones of smallest and largest magnitude: the
// resonance peak and the valleys survive.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <string>
#include <vector>

namespace sweep {

struct PlotPoint {
  double frequency = 0.0;
  double magnitude = 0.0;
  double phaseDegrees = 0.0;
};

// How many consecutive rows form one run for a sweep of the given size. A
// sweep is cut into a fixed number of runs at the most, so a short one has
// runs of one row and is drawn whole.
std::int64_t PlotRunRows(std::int64_t rows);

// Whether a logarithmic axis of a figure can span the values from low to high:
// they must lie between 1e-300 and 1e300 and span at most 300 decades. Empty
// when it can, otherwise why not, naming what ("the frequencies").
std::string LogAxisRangeError(std::string_view what, double low, double high);

// Removes the points a figure cannot draw: a magnitude that is not a positive
// finite number (infinite at resonance with an infinite Q), a phase that is not
// finite. Returns how many went.
std::size_t RemoveUndrawablePoints(std::vector<PlotPoint>& points);

// Empty when the points can be drawn; otherwise why not: there are none left,
// or their magnitudes span more than a logarithmic axis can.
std::string PlotPointsError(const std::vector<PlotPoint>& points);

// Appends to kept the points of one run, in row order: all of them when the
// run has one or two, else its smallest and its largest magnitude.
void KeepPlotPoints(std::span<const PlotPoint> run, std::vector<PlotPoint>& kept);

}  // namespace sweep
