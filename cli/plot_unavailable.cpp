// SPDX-License-Identifier: GPL-3.0-or-later
// The plot renderer of a build without the Qt layer: sweeps still run, and a
// plot is refused with the reason.
#include "plot/response_plot.h"

namespace plot {

std::string RenderResponsePlot(const ResponseCurve&, const std::string&) {
  return "this resonax-calc was built without plots (RESONAX_GUI=OFF)";
}

}  // namespace plot
