// SPDX-License-Identifier: GPL-3.0-or-later
// resonax.calculate: a request given as a dict with the batch keys, read by
// the batch's own line reader, and its outcome as the batch writes it.
#pragma once

#include <pybind11/pybind11.h>

namespace pyresonax {

// Raises TypeError or ValueError with the batch's message for what the batch
// would refuse as its input.
pybind11::dict CalculateDict(const pybind11::handle& request);

}  // namespace pyresonax
