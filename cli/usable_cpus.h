// SPDX-License-Identifier: GPL-3.0-or-later
// How many CPUs the process may run on: those of its affinity mask (what
// taskset, cgroups' cpusets and container limits leave it), not the machine's.
#pragma once

namespace cli {

// At least 1.
int UsableCpuCount();

}  // namespace cli
