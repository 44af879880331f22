// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/usable_cpus.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace cli {

unsigned UsableCpuCount() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace cli
