// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/usable_cpus.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>

namespace cli {

int UsableCpuCount() {
  // The kernel refuses a mask smaller than its own; machines with more than
  // the default set's 1024 CPUs need a larger one.
  for (int cpus = CPU_SETSIZE; cpus <= (1 << 22); cpus *= 2) {
    cpu_set_t* set = CPU_ALLOC(cpus);
    if (set == nullptr) return 1;
    const std::size_t size = CPU_ALLOC_SIZE(cpus);
    const bool known = sched_getaffinity(0, size, set) == 0;
    const int count = known ? CPU_COUNT_S(size, set) : 0;
    CPU_FREE(set);
    if (known) return std::max(1, count);
    if (errno != EINVAL) return 1;
  }
  return 1;
}

}  // namespace cli
