// The response curve of a sweep as a figure: two panels over one logarithmic
// frequency axis, the magnitude (log scale) above the phase in degrees, with
// marked frequencies. Written as SVG or PNG without any display. The toolkit
// that draws it stays behind this header.
#pragma once

#include <string>
#include <string_view>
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

// True when the path names a figure the renderer writes: it ends in ".svg" or
// ".png".
bool IsPlotPath(std::string_view path);

// Draws the curve into the file, SVG or PNG by the path's ending. Returns an
// empty text on success, otherwise why the file could not be written.
std::string RenderResponsePlot(const ResponseCurve& curve, const std::string& path);

}  // namespace plot
