// SPDX-License-Identifier: GPL-3.0-or-later
// CalculateResponse for each kind of excitation, and for a request that fails
// validation at its last check.
#include <benchmark/benchmark.h>

#include "calc/response.h"

namespace {

calc::ResponseRequest AppliedForceRequest() {
  return {.excitation = calc::ExcitationKind::AppliedForce,
          .qText = "10",
          .naturalFrequencyText = "10",
          .excitationFrequencyText = "5",
          .amplitudeText = "1",
          .massText = "1"};
}

calc::ResponseRequest BaseExcitationRequest() {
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
calc::ResponseRequest FailingRequest() {
  return {.excitation = calc::ExcitationKind::AppliedForce,
          .qText = "10",
          .naturalFrequencyText = "10",
          .excitationFrequencyText = "5",
          .amplitudeText = "0",
          .massText = "1"};
}

void Calculate(benchmark::State& state, const calc::ResponseRequest& request) {
  for (auto _ : state) {
    calc::CalculationOutcome outcome = calc::CalculateResponse(request);
    benchmark::DoNotOptimize(outcome);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_CalculateResponse_AppliedForce(benchmark::State& state) { Calculate(state, AppliedForceRequest()); }
void BM_CalculateResponse_BaseExcitation(benchmark::State& state) { Calculate(state, BaseExcitationRequest()); }
void BM_CalculateResponse_FailsAtForce(benchmark::State& state) { Calculate(state, FailingRequest()); }

BENCHMARK(BM_CalculateResponse_AppliedForce);
BENCHMARK(BM_CalculateResponse_BaseExcitation);
BENCHMARK(BM_CalculateResponse_FailsAtForce);

}  // namespace
