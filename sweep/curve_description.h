// SPDX-License-Identifier: GPL-3.0-or-later
// What a figure of a response says about its request: the title with Q, fn
// and the excitation, fn marked (and the excitation frequency when there is
// one), the axis titles of the kind.
#pragma once

#include <optional>
#include <vector>

#include "calc/records.h"
#include "sweep/plot_points.h"
#include "sweep/response_curve.h"

namespace sweep {

ResponseCurve DescribeCurve(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                            std::optional<double> excitationFrequency, const std::vector<PlotPoint>& points);

}  // namespace sweep
