// SPDX-License-Identifier: GPL-3.0-or-later
// resonax-calc sweep fills its rows on one worker per CPU that the process may
// use, beside the thread that writes them; on one CPU that thread does all.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/cli/calc_process.h"
#include "tests/support/cpu_affinity.h"

namespace {

using cli_test::CalcProcess;
using cli_test::FewerCpus;
using cli_test::Pipe;
using cli_test::ProcessStreams;

// Reads until count line breaks have come.
void AwaitLines(int fd, int count) {
  char buffer[4096];
  for (ssize_t got; count > 0 && (got = read(fd, buffer, sizeof buffer)) > 0;)
    for (ssize_t i = 0; i < got; ++i) count -= buffer[i] == '\n';
  ASSERT_LE(count, 0) << "the output ended early";
}

int ThreadCount(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
  return -1;
}

TEST(SweepWorkers, OneWorkerPerCpuTheProcessMayUseNotPerCpuOfTheMachine) {
  const int allowed = cli_test::AllowedCpuCount();
  for (int cpus = 1; cpus <= std::min(allowed, 3); ++cpus) {
    SCOPED_TRACE(std::to_string(cpus) + " of " + std::to_string(allowed) + " CPUs");
    Pipe out;
    std::optional<CalcProcess> sweep;
    {
      const FewerCpus fewer(cpus);
      sweep.emplace(std::vector<std::string>{"sweep", "force", "--q", "10", "--fn", "10", "--force", "1", "--mass", "1",
                                             "--from", "1", "--to", "100", "--points", "10000000"},
                    ProcessStreams{-1, out.write(), -1});
    }
    out.CloseWrite();
    // The first row comes once every worker has started; with the pipe left
    // unread, the sweep then waits with all its threads.
    AwaitLines(out.read(), 2);
    EXPECT_EQ(ThreadCount(sweep->pid()), cpus == 1 ? 1 : cpus + 1);
  }
}

}  // namespace
