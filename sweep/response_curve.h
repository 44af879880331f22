// SPDX-License-Identifier: GPL-3.0-or-later
// What a figure of the response over frequency shows, in plain numbers and
// texts: the plot renderer draws it, whichever program made it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sweep {

// A vertical line across both panels, named in the legend ("fn = 10 Hz").
struct FrequencyMark {
  double frequency = 0.0;
  std::string label;
};

// The calculated point, a dot on both curves, its values in the legend.
struct OperatingPoint {
  double frequency = 0.0;
  double magnitude = 0.0;
  double phaseDegrees = 0.0;
  std::string label;
};

struct ResponseCurve {
  std::vector<double> frequencies;   // Hz, ascending, positive
  std::vector<double> magnitudes;    // positive
  std::vector<double> phaseDegrees;  // 0 to 180
  std::vector<FrequencyMark> marks;
  std::optional<OperatingPoint> operatingPoint;
  std::string magnitudeName;  // "kx/F", "transmissibility"
  std::string title;
  std::string frequencyAxisTitle;
  std::string magnitudeAxisTitle;
  std::string phaseAxisTitle;
};

}  // namespace sweep
