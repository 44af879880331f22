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
      // CPU time, which other work on the machine disturbs least: the median
      // of the repetitions when there are any, else the one run.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.error_occurred || !(median || run.run_type == Run::RT_Iteration)) continue;
      const std::string name = run.run_name.str();
      const std::size_t slash = name.find('/');
      if (slash == std::string::npos) continue;
      Time& time = times_[name.substr(slash + 1)][name.substr(0, slash)];
      if (median || !time.median) time = {run.GetAdjustedCPUTime(), median};
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [name, byContender] : times_) {
      const auto resonax = byContender.find("Resonax");
      if (resonax == byContender.end()) continue;
      for (const auto& [contender, time] : byContender)
        if (contender != "Resonax")
          std::printf("%-16s Resonax %9.1f ns, %s %9.1f ns: ratio %.2f\n", name.c_str(), resonax->second.ns,
                      contender.c_str(), time.ns, resonax->second.ns / time.ns);
    }
  }

 private:
  struct Time {
    double ns = 0.0;
    bool median = false;
  };
  std::map<std::string, std::map<std::string, Time>> times_;  // case -> contender -> time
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
