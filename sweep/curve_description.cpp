// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep/curve_description.h"

#include <span>
#include <string>

#include "calc/catalogue.h"
#include "calc/parse_number.h"
#include "sweep/excitation_rows.h"
#include "sweep/sweep_csv.h"

namespace sweep {
namespace {

// The unit a request's list index stands for, named as its list names it.
std::string UnitName(std::span<const calc::UnitEntry> list, int index) {
  return std::string(calc::UnitSymbol(calc::UnitAt(list, index).unit));
}

// Both kinds read as Q, fn, excitation: with Q 10, fn 50 and a base excitation at 60 Hz the title
// starts "Q = 10, fn = 50 Hz, Base acceleration" and ends "at f = 60 Hz". Amplitude, Q and fn are
// the validated numbers; the mass is parsed from the request's text.
std::string Title(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                  std::optional<double> excitationFrequency) {
  std::string excitation;
  // amplitudeUnit is an index into a different list for each kind, so it must be looked up in the
  // list of its own branch.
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

// Points are copied in the order given and without a check, so the caller passes them ascending
// and already rid of undrawable ones. operatingPoint stays empty here for the caller to set.
ResponseCurve DescribeCurve(const calc::ResponseRequest& request, const calc::ValidatedInputs& inputs,
                            std::optional<double> excitationFrequency, const std::vector<PlotPoint>& points) {
  const bool force = request.excitation == calc::ExcitationKind::AppliedForce;
  ResponseCurve curve;
  // Three parallel vectors: the same index in each belongs to the same point.
  for (const PlotPoint& point : points) {
    curve.frequencies.push_back(point.frequency);
    curve.magnitudes.push_back(point.magnitude);
    curve.phaseDegrees.push_back(point.phaseDegrees);
  }
  curve.marks.push_back({inputs.naturalFrequency, "fn = " + ShortestNumber(inputs.naturalFrequency) + " Hz"});
  if (excitationFrequency)
    curve.marks.push_back({*excitationFrequency, "f = " + ShortestNumber(*excitationFrequency) + " Hz"});
  // The row classes own these names, so the curve and the label of its operating point use the
  // same one.
  curve.magnitudeName = force ? AppliedForceRows::kMagnitudeName : BaseExcitationRows::kMagnitudeName;
  curve.title = Title(request, inputs, excitationFrequency);
  curve.frequencyAxisTitle = "Frequency (Hz)";
  curve.magnitudeAxisTitle = force ? "Transfer magnitude kx/F" : "Acceleration transmissibility";
  curve.phaseAxisTitle = force ? "Phase, displacement lags force (deg)" : "Phase, response lags input (deg)";
  return curve;
}

}  // namespace sweep
