// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/constants.h"

#include <cmath>

namespace calc {

// Defined in one translation unit, in this order, so 2 pi is formed from the
// pi computed just before it.
const double kPi = std::atan2(0.0, -1.0);
const double kTwoPi = 2.0 * kPi;

}  // namespace calc
