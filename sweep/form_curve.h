// SPDX-License-Identifier: GPL-3.0-or-later
// The response curve of one calculation of the desktop program's form: the
// range spans fn and f with two decades beyond each, on whole decades, and a
// dense stretch around fn draws even a sharp resonance at its true height.
// Every number is the core's single calculation at its frequency.
#pragma once

#include <string>
#include <vector>

#include "calc/records.h"
#include "sweep/frequency_grid.h"
#include "sweep/response_curve.h"

namespace sweep {

// The frequencies of the curve are those of these log-spaced grids together,
// in ascending order, each once. Empty when the range cannot be drawn.
std::vector<FrequencyGrid> FormCurveGrids(const calc::ValidatedInputs& inputs);

// All of them, ascending, each once.
std::vector<double> FormCurveFrequencies(const std::vector<FrequencyGrid>& grids);

struct FormCurve {
  std::string error;  // why the curve cannot be drawn; empty when it can
  ResponseCurve curve;
};

// For a request that passes validation: the curve with fn and f marked, for
// base excitation also the crossover sqrt(2) fn where the transmissibility is
// 1, and the calculated point with the magnitude and the phase that the form
// shows.
FormCurve MakeFormCurve(const calc::ResponseRequest& request);

// The CSV of the curve: the header and the rows of resonax-calc sweep at each
// of its frequencies.
std::string FormCurveCsv(const calc::ResponseRequest& request);

}  // namespace sweep
