// SPDX-License-Identifier: GPL-3.0-or-later
// The figure of a sweep: what its panels, marks and title say about the
// request, handed to the plot renderer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/records.h"
#include "sweep/plot_points.h"

namespace cli {

// True when the path names a figure that can be drawn: it ends in ".svg" or
// ".png".
bool IsPlotPath(std::string_view path);

// Draws the points into the figure file (.svg or .png). The title gives Q, fn
// and the excitation; fn is marked, and so is the request's own excitation
// frequency when it has one. Returns an empty text on success, otherwise why
// the file could not be written.
std::string DrawSweepPlot(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                          std::optional<double> excitationFrequency, const std::vector<sweep::PlotPoint>& points,
                          const std::string& path);

}  // namespace cli
