// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/cpu_affinity.h"

#include <stdexcept>

namespace cli_test {
namespace {

// Reads and narrows the calling thread's CPU affinity: FewerCpus keeps the mask it found in
// before_, installs a smaller one and puts the old one back when destroyed.
cpu_set_t AllowedCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) throw std::runtime_error("sched_getaffinity failed");
  return set;
}

}  // namespace

int AllowedCpuCount() {
  const cpu_set_t set = AllowedCpus();
  return CPU_COUNT(&set);
}

FewerCpus::FewerCpus(int count) : before_(AllowedCpus()) {
  cpu_set_t fewer;
  CPU_ZERO(&fewer);
  // Keeps the lowest-numbered allowed CPUs: from 2, 5 and 7, a count of 2 keeps 2 and 5.
  for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < count; ++cpu)
    if (CPU_ISSET(cpu, &before_)) {
      CPU_SET(cpu, &fewer);
      ++kept;
    }
  if (sched_setaffinity(0, sizeof fewer, &fewer) != 0) throw std::runtime_error("sched_setaffinity failed");
}

// Pid 0 is the calling thread, so the object must be destroyed on the thread that made it.
FewerCpus::~FewerCpus() { sched_setaffinity(0, sizeof before_, &before_); }

}  // namespace cli_test
