#include "cli/sweep_plot.h"

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/parse_number.h"
#include "calc/validation.h"
#include "cli/sweep_csv.h"
#include "platform/plot/response_plot.h"

namespace cli {
namespace {

// The unit names of the request's lists, read the way the core reads the
// indices: anything but "lbf" is newtons, anything but "lbm" or "slugs" is kg.
const char* ForceUnitName(int index) { return index == static_cast<int>(calc::ForceUnit::Lbf) ? "lbf" : "N"; }

const char* MassUnitName(int index) {
  if (index == static_cast<int>(calc::MassUnit::Lbm)) return "lbm";
  if (index == static_cast<int>(calc::MassUnit::Slugs)) return "slugs";
  return "kg";
}

std::string AccelUnitName(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs) {
  const calc::DerivedQuantities derived = calc::DeriveQuantities(inputs);
  return std::string(calc::ComputeBaseExcitationValues(request, inputs, derived).accelerationLabel);
}

std::string Title(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                  std::optional<double> excitationFrequency) {
  std::string excitation;
  if (request.excitation == calc::ExcitationKind::AppliedForce)
    excitation = "Force " + ShortestNumber(inputs.amplitude) + " " + ForceUnitName(request.amplitudeUnit) +
                 " on mass " + ShortestNumber(calc::ParseNumber(request.massText)) + " " +
                 MassUnitName(request.massUnit);
  else
    excitation = "Base acceleration " + ShortestNumber(inputs.amplitude) + " " + AccelUnitName(request, inputs);
  if (excitationFrequency) excitation += " at f = " + ShortestNumber(*excitationFrequency) + " Hz";
  return "Q = " + ShortestNumber(inputs.q) + ", fn = " + ShortestNumber(inputs.naturalFrequency) + " Hz, " +
         excitation;
}

}  // namespace

bool IsPlotPath(std::string_view path) { return path.ends_with(".svg") || path.ends_with(".png"); }

std::string DrawSweepPlot(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                          std::optional<double> excitationFrequency, const std::vector<PlotPoint>& points,
                          const std::string& path) {
  const bool force = request.excitation == calc::ExcitationKind::AppliedForce;
  plot::ResponseCurve curve;
  for (const PlotPoint& point : points) {
    curve.frequencies.push_back(point.frequency);
    curve.magnitudes.push_back(point.magnitude);
    curve.phaseDegrees.push_back(point.phaseDegrees);
  }
  curve.marks.push_back({inputs.naturalFrequency, "fn = " + ShortestNumber(inputs.naturalFrequency) + " Hz"});
  if (excitationFrequency)
    curve.marks.push_back({*excitationFrequency, "f = " + ShortestNumber(*excitationFrequency) + " Hz"});
  curve.title = Title(request, inputs, excitationFrequency);
  curve.frequencyAxisTitle = "Frequency (Hz)";
  curve.magnitudeAxisTitle = force ? "Transfer magnitude kx/F" : "Acceleration transmissibility";
  curve.phaseAxisTitle = force ? "Phase, displacement lags force (deg)" : "Phase, response lags input (deg)";
  return plot::RenderResponsePlot(curve, path);
}

}  // namespace cli
