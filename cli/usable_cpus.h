// SPDX-License-Identifier: GPL-3.0-or-later
// How many CPUs the process may run on: those of its affinity mask (taskset,
// a container's cpuset), which may be fewer than the machine has.
#pragma once

namespace cli {

// At least 1.
unsigned UsableCpuCount();

}  // namespace cli
