// SPDX-License-Identifier: GPL-3.0-or-later
// The response curve of a sweep as a figure: two panels over one logarithmic
// frequency axis, the magnitude (log scale) above the phase in degrees, with
// marked frequencies. Written as SVG or PNG without any display. The toolkit
// that draws it stays behind this header.
#pragma once

#include <string>

#include "sweep/response_curve.h"

namespace plot {

// The size of a figure of resonax-calc.
inline constexpr int kPlotWidth = 1200;
inline constexpr int kPlotHeight = 900;

// Draws the curve into the file, SVG when the path ends in ".svg", PNG when it
// ends in ".png", of the size given (pixels of a PNG, user units of an SVG).
// Returns an empty text on success, otherwise why the file could not be
// written.
std::string RenderResponsePlot(const sweep::ResponseCurve& curve, const std::string& path, int width = kPlotWidth,
                               int height = kPlotHeight);

}  // namespace plot
