// SPDX-License-Identifier: GPL-3.0-or-later
// The plot renderer of a build without the plots (no Qt layer, or no Qt
// Charts): sweeps still run, and a plot is refused with the reason.
#include "plot/response_plot.h"

namespace plot {

std::string RenderResponsePlot(const sweep::ResponseCurve&, const std::string&, int, int) {
  return "this resonax-calc was built without plots (RESONAX_GUI or RESONAX_PLOT off)";
}

}  // namespace plot
