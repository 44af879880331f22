// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sweep_plot.h"

#include "plot/response_plot.h"
#include "sweep/curve_description.h"

namespace cli {

bool IsPlotPath(std::string_view path) { return path.ends_with(".svg") || path.ends_with(".png"); }

std::string DrawSweepPlot(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                          std::optional<double> excitationFrequency, const std::vector<sweep::PlotPoint>& points,
                          const std::string& path) {
  return plot::RenderResponsePlot(sweep::DescribeCurve(request, inputs, excitationFrequency, points), path);
}

}  // namespace cli
