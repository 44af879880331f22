// SPDX-License-Identifier: GPL-3.0-or-later
// CalculateResponse for each kind of excitation, and for a request that fails
// validation at its last check, side by side with the straightforward way of
// the same work: strtod for every text and snprintf for every result text,
// over the core's own arithmetic. The two are checked to give the same
// outcome before they are timed; the ratio reporter prints Resonax's time over
// the baseline's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/catalogue.h"
#include "calc/response.h"
#include "calc/result_formats.h"
#include "calc/validation.h"

namespace {

using calc::CalculationOutcome;
using calc::ResponseRequest;

ResponseRequest AppliedForceRequest() {
  return {.excitation = calc::ExcitationKind::AppliedForce,
          .qText = "10",
          .naturalFrequencyText = "10",
          .excitationFrequencyText = "5",
          .amplitudeText = "1",
          .massText = "1"};
}

ResponseRequest BaseExcitationRequest() {
  return {.excitation = calc::ExcitationKind::BaseExcitation,
          .qText = "10",
          .naturalFrequencyText = "100",
          .excitationFrequencyText = "200",
          .amplitudeText = "1",
          .massText = "",
          .amplitudeUnit = static_cast<int>(calc::AccelUnit::FeetPerSec2),
          .massUnit = 0};
}

// Passes three checks and fails the last.
ResponseRequest FailingRequest() {
  return {.excitation = calc::ExcitationKind::AppliedForce,
          .qText = "10",
          .naturalFrequencyText = "10",
          .excitationFrequencyText = "5",
          .amplitudeText = "0",
          .massText = "1"};
}

// snprintf of a result format into a string.
template <class... Arguments>
std::string Printed(const char* format, Arguments... arguments) {
  char text[256];
  const int length = std::snprintf(text, sizeof text, format, arguments...);
  return std::string(text, static_cast<std::size_t>(length));
}

const char* Symbol(calc::UnitId unit) { return calc::UnitSymbol(unit); }

// The baseline: the validation chain with strtod, the core's numbers, the
// result texts with snprintf (the texts' numbers are in the C locale, which
// the benchmark never leaves). Never inlined: like CalculateResponse, a call
// of its own, which bench/core_instructions counts.
[[gnu::noinline]] CalculationOutcome StrtodSnprintfResponse(const ResponseRequest& request) {
  CalculationOutcome outcome;
  calc::ValidatedInputs inputs;
  const bool force = request.excitation == calc::ExcitationKind::AppliedForce;
  const struct {
    const std::string& text;
    double& value;
    double least;
    const char* message;
  } chain[] = {
      {request.qText, inputs.q, 0.5, calc::kQMessage},
      {request.naturalFrequencyText, inputs.naturalFrequency, 1e-50, calc::kNaturalFrequencyMessage},
      {request.excitationFrequencyText, inputs.excitationFrequency, 1e-50, calc::kExcitationFrequencyMessage},
      {request.amplitudeText, inputs.amplitude, 1e-50, force ? calc::kForceMessage : calc::kBaseExcitationMessage},
  };
  for (const auto& check : chain) {
    check.value = std::strtod(check.text.c_str(), nullptr);
    if (!(check.value >= check.least)) {
      outcome.errorText = check.message;
      return outcome;
    }
  }
  const calc::DerivedQuantities derived = calc::DeriveQuantities(inputs);
  calc::ResponseReport& r = outcome.report;
  if (force) {
    const calc::AppliedForceValues v = calc::ComputeAppliedForceValues(request, inputs, derived);
    r.phaseText = Printed(calc::kAppliedForcePhaseFormat, v.phaseRadians, v.phaseDegrees);
    r.responseText = Printed(calc::kAppliedForceResponseFormat, v.displacement, Symbol(v.units.displacement),
                             v.velocity, Symbol(v.units.velocity), v.acceleration, Symbol(v.units.acceleration));
    r.magnitudeText = Printed(calc::kAppliedForceMagnitudeFormat, v.transferMagnitude);
    r.forceRatioText = Printed(calc::kForceRatioFormat, v.forceRatio);
    r.hasForceRatio = true;
  } else {
    const calc::BaseExcitationValues v = calc::ComputeBaseExcitationValues(request, inputs, derived);
    r.phaseText = Printed(calc::kBaseExcitationPhaseFormat, v.phaseRadians, v.phaseDegrees);
    r.responseText = Printed(calc::kBaseExcitationResponseFormat, v.acceleration, Symbol(v.units.acceleration),
                             v.velocity, Symbol(v.units.velocity), v.displacement, Symbol(v.units.displacement));
    r.magnitudeText = Printed(calc::kBaseExcitationMagnitudeFormat, v.transmissibility);
  }
  outcome.succeeded = true;
  return outcome;
}

bool SameOutcome(const CalculationOutcome& a, const CalculationOutcome& b) {
  return a.succeeded == b.succeeded && a.errorText == b.errorText && a.report.phaseText == b.report.phaseText &&
         a.report.responseText == b.report.responseText && a.report.magnitudeText == b.report.magnitudeText &&
         a.report.hasForceRatio == b.report.hasForceRatio && a.report.forceRatioText == b.report.forceRatioText;
}

template <CalculationOutcome (*calculate)(const ResponseRequest&)>
void Time(benchmark::State& state, const ResponseRequest& request) {
  if (!SameOutcome(calculate(request), calc::CalculateResponse(request))) {
    state.SkipWithError("the outcome differs from CalculateResponse's");
    return;
  }
  for (auto _ : state) {
    CalculationOutcome outcome = calculate(request);
    benchmark::DoNotOptimize(outcome);
  }
  state.SetItemsProcessed(state.iterations());
}

void Resonax(benchmark::State& state, const ResponseRequest& request) { Time<calc::CalculateResponse>(state, request); }

void StrtodSnprintf(benchmark::State& state, const ResponseRequest& request) {
  Time<StrtodSnprintfResponse>(state, request);
}

BENCHMARK_CAPTURE(Resonax, AppliedForce, AppliedForceRequest());
BENCHMARK_CAPTURE(StrtodSnprintf, AppliedForce, AppliedForceRequest());
BENCHMARK_CAPTURE(Resonax, BaseExcitation, BaseExcitationRequest());
BENCHMARK_CAPTURE(StrtodSnprintf, BaseExcitation, BaseExcitationRequest());
BENCHMARK_CAPTURE(Resonax, FailsAtForce, FailingRequest());
BENCHMARK_CAPTURE(StrtodSnprintf, FailsAtForce, FailingRequest());

}  // namespace
