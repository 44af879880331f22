// SPDX-License-Identifier: GPL-3.0-or-later
// A sweep: the single calculation of the core repeated at every frequency of a
// grid, each row the numbers that calculation computes for its frequency.
#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

#include "calc/records.h"
#include "calc/validation.h"
#include "sweep/frequency_grid.h"
#include "sweep/plot_points.h"
#include "cli/sweep_progress.h"

namespace cli {

struct SweepValidation {
  calc::ValidationResult result;              // inputs hold Q, fn and the amplitude when passed
  std::optional<double> excitationFrequency;  // the request's own, when it has one
};

// The core's validation chain, as a single calculation runs it: with the
// request's excitation frequency when it has one, and with the lowest
// frequency of the grid, which every other frequency of the grid is at least.
// The first failure's message is the core's.
SweepValidation ValidateSweep(const calc::ResponseRequest& request, bool hasExcitationFrequency,
                              const sweep::FrequencyGrid& grid);

// Writes the CSV header and one row per frequency to out, reporting progress;
// when plot is given, also collects the points a plot draws. The inputs are
// those ValidateSweep passed. Returns false when out failed.
bool WriteSweep(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                const sweep::FrequencyGrid& grid, std::ostream& out, std::vector<sweep::PlotPoint>* plot,
                SweepProgress& progress);

}  // namespace cli
