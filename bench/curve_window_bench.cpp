// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's curve window: opening it on a calculated request, and
// redrawing it after another "Calculate", each painted whole, for the curve of
// the worked example. Both should stay under 50 ms. Runs on Qt's offscreen
// platform: build/<dir>/bench/resonax-curve-bench
#include <benchmark/benchmark.h>

#include <string>

#include "plot/plot_application.h"
#include "plot/response_curve_window.h"

namespace {

// The worked example: 1 N on 1 kg, fn = 10 Hz, Q = 10, at the frequency.
calc::ResponseRequest WorkedExample(const std::string& frequency) {
  calc::ResponseRequest request;
  request.excitation = calc::ExcitationKind::AppliedForce;
  request.qText = "10";
  request.naturalFrequencyText = "10";
  request.excitationFrequencyText = frequency;
  request.amplitudeText = "1";
  request.massText = "1";
  return request;
}

void OpenCurveWindow(benchmark::State& state) {
  const calc::ResponseRequest request = WorkedExample("5");
  for (auto _ : state) {
    plot::ResponseCurveWindow window(nullptr);
    window.ShowCurve(request);
    window.show();
    benchmark::DoNotOptimize(window.grab());  // paints it whole: the figure made and drawn
  }
}
BENCHMARK(OpenCurveWindow)->Unit(benchmark::kMillisecond);

void RedrawAfterCalculate(benchmark::State& state) {
  const calc::ResponseRequest requests[] = {WorkedExample("5"), WorkedExample("6")};
  plot::ResponseCurveWindow window(nullptr);
  window.show();
  int next = 0;
  for (auto _ : state) {
    window.ShowCurve(requests[next ^= 1]);
    benchmark::DoNotOptimize(window.grab());  // paints it whole: the figure made and drawn
  }
}
BENCHMARK(RedrawAfterCalculate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const plot::PlotApplication application;  // offscreen: no display needed
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
