// SPDX-License-Identifier: GPL-3.0-or-later
// The response curve of a sweep as a figure: two panels over one logarithmic
// frequency axis, the magnitude (log scale) above the phase in degrees, with
// marked frequencies. Written as SVG or PNG without any display. The toolkit
// that draws it stays behind this header.
#pragma once

#include <string>
#include <vector>

namespace plot {

// The size of the figure: pixels of a PNG, user units of an SVG.
inline constexpr int kPlotWidth = 1200;
inline constexpr int kPlotHeight = 900;

// A vertical line across both panels, named in the legend ("fn = 10 Hz").
struct FrequencyMark {
  double frequency = 0.0;
  std::string label;
};

struct ResponseCurve {
  std::vector<double> frequencies;   // Hz, ascending, positive
  std::vector<double> magnitudes;    // positive
  std::vector<double> phaseDegrees;  // 0 to 180
  std::vector<FrequencyMark> marks;
  std::string title;
  std::string frequencyAxisTitle;
  std::string magnitudeAxisTitle;
  std::string phaseAxisTitle;
};

// Draws the curve into the file, SVG when the path ends in ".svg", PNG when it
// ends in ".png". Returns an empty text on success, otherwise why the file
// could not be written.
std::string RenderResponsePlot(const ResponseCurve& curve, const std::string& path);

}  // namespace plot
