// SPDX-License-Identifier: GPL-3.0-or-later
// The CPUs a program started by a test may run on, as `taskset -c` sets them:
// programs inherit the affinity mask of the thread that starts them.
#pragma once

#include <sched.h>

namespace cli_test {

// How many CPUs the calling thread may run on.
int AllowedCpuCount();

// While it lives, programs the calling thread starts may run on the first
// count of its own CPUs only (count at most AllowedCpuCount()).
class FewerCpus {
 public:
  explicit FewerCpus(int count);
  ~FewerCpus();
  FewerCpus(const FewerCpus&) = delete;
  FewerCpus& operator=(const FewerCpus&) = delete;

 private:
  cpu_set_t before_;
};

}  // namespace cli_test
