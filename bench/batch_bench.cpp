// SPDX-License-Identifier: GPL-3.0-or-later
// Batch throughput: requests per second through the batch loop, reading a
// generated file of 100,000 lines and writing to a discarding stream.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/batch_run.h"

namespace {

constexpr int kLines = 100000;

// Both kinds, every unit, varied numbers, and every tenth request failing validation.
std::string RequestLine(int i) {
  std::ostringstream line;
  line << R"({"excitation":)" << i % 2 << R"(,"qText":")" << 0.5 + (i % 40) * 0.5 << R"(","naturalFrequencyText":")"
       << 1 + i % 500 << R"(","excitationFrequencyText":")";
  if (i % 10 == 9)
    line << 0;
  else
    line << 0.1 + (i % 997) * 0.73;
  if (i % 2 == 0)
    line << R"(","amplitudeText":"12.5","massText":")" << 1 + i % 50 << R"(","amplitudeUnit":)" << i / 2 % 2
         << R"(,"massUnit":)" << i / 4 % 3 << "}";
  else
    line << R"(","amplitudeText":"9.81","amplitudeUnit":)" << i / 2 % 4 << "}";
  return line.str();
}

class RequestFile {
 public:
  RequestFile() : path_(std::filesystem::temp_directory_path() / "resonax-bench-requests.jsonl") {
    std::ofstream out(path_, std::ios::binary);
    for (int i = 0; i < kLines; ++i) out << RequestLine(i) << '\n';
  }
  ~RequestFile() { std::filesystem::remove(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One thread, the output discarded.
void BM_BatchThroughput(benchmark::State& state) {
  const RequestFile file;
  const int discard = open("/dev/null", O_WRONLY | O_CLOEXEC);
  for (auto _ : state) {
    const int in = open(file.path().c_str(), O_RDONLY | O_CLOEXEC);
    const cli::BatchSummary summary = cli::RunBatch(in, discard, discard, {});
    close(in);
    if (summary.lines != kLines || summary.badLines != 0) state.SkipWithError("the generated file did not run clean");
  }
  close(discard);
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["requests_per_second"] =
      benchmark::Counter(static_cast<double>(kLines), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_BatchThroughput)->Unit(benchmark::kMillisecond);

}  // namespace
