// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' entry: Google Benchmark's console output, then for every
// case that Resonax and another contender both ran ("Resonax/<case>",
// "<contender>/<case>"), Resonax's CPU time over the contender's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.benchmark_name();
      const std::size_t slash = name.find('/');
      if (slash == std::string::npos) continue;
      // CPU time, which other work on the machine disturbs least; the last
      // repetition stands for the case.
      times_[name.substr(slash + 1)][name.substr(0, slash)] = run.GetAdjustedCPUTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [name, byContender] : times_) {
      const auto resonax = byContender.find("Resonax");
      if (resonax == byContender.end()) continue;
      for (const auto& [contender, time] : byContender)
        if (contender != "Resonax")
          std::printf("%-16s Resonax %9.1f ns, %s %9.1f ns: ratio %.2f\n", name.c_str(), resonax->second,
                      contender.c_str(), time, resonax->second / time);
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> times_;  // case -> contender -> ns
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
