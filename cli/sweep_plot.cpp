// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sweep_plot.h"

#include <span>

#include "calc/catalogue.h"
#include "calc/parse_number.h"
#include "cli/shortest_number.h"
#include "plot/response_plot.h"

namespace cli {
namespace {

// The unit a request's list index stands for, named as its list names it.
std::string UnitName(std::span<const calc::UnitEntry> list, int index) {
  return std::string(calc::UnitSymbol(calc::UnitAt(list, index).unit));
}

// Builds a title such as "Q = 10, fn = 50 Hz, ..." with the excitation appended last. The
// amplitude comes from the validated inputs, but the mass is parsed again from the request's text,
// so that text must still be the one the inputs were validated from.
std::string Title(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                  std::optional<double> excitationFrequency) {
  std::string excitation;
  // amplitudeUnit indexes the force list or the acceleration list depending on the excitation, so
  // each branch must name its own table; the same index in the other list would print a wrong
  // unit.
  if (request.excitation == calc::ExcitationKind::AppliedForce)
    excitation = "Force " + ShortestNumber(inputs.amplitude) + " " +
                 UnitName(calc::kForceUnits, request.amplitudeUnit) + " on mass " +
                 ShortestNumber(calc::ParseNumber(request.massText)) + " " +
                 UnitName(calc::kMassUnits, request.massUnit);
  else
    excitation = "Base acceleration " + ShortestNumber(inputs.amplitude) + " " +
                 UnitName(calc::kAccelUnits, request.amplitudeUnit);
  if (excitationFrequency) excitation += " at f = " + ShortestNumber(*excitationFrequency) + " Hz";
  return "Q = " + ShortestNumber(inputs.q) + ", fn = " + ShortestNumber(inputs.naturalFrequency) + " Hz, " + excitation;
}

}  // namespace

// The comparison is case-sensitive and looks at the ending alone: "a.svg" passes, "a.SVG" does
// not. DrawSweepPlot does not repeat this check.
bool IsPlotPath(std::string_view path) { return path.ends_with(".svg") || path.ends_with(".png"); }

std::string DrawSweepPlot(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                          std::optional<double> excitationFrequency, const std::vector<PlotPoint>& points,
                          const std::string& path) {
  const bool force = request.excitation == calc::ExcitationKind::AppliedForce;
  plot::ResponseCurve curve;
  // The three lists run in parallel: entry i of each belongs to the same point, so they must be
  // filled together and in the same order.
  for (const PlotPoint& point : points) {
    curve.frequencies.push_back(point.frequency);
    curve.magnitudes.push_back(point.magnitude);
    curve.phaseDegrees.push_back(point.phaseDegrees);
  }
  curve.marks.push_back({inputs.naturalFrequency, "fn = " + ShortestNumber(inputs.naturalFrequency) + " Hz"});
  // A sweep without its own excitation frequency gets the fn mark alone, and the title drops its
  // "at f" part on the same condition.
  if (excitationFrequency)
    curve.marks.push_back({*excitationFrequency, "f = " + ShortestNumber(*excitationFrequency) + " Hz"});
  curve.title = Title(request, inputs, excitationFrequency);
  curve.frequencyAxisTitle = "Frequency (Hz)";
  curve.magnitudeAxisTitle = force ? "Transfer magnitude kx/F" : "Acceleration transmissibility";
  curve.phaseAxisTitle = force ? "Phase, displacement lags force (deg)" : "Phase, response lags input (deg)";
  return plot::RenderResponsePlot(curve, path);
}

}  // namespace cli
