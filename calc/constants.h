// SPDX-License-Identifier: GPL-3.0-or-later
// pi and 2 pi, computed once at start-up (static initialisation) and never changed.
#pragma once

namespace calc {

extern const double kPi;     // atan2(0.0, -1.0): the double nearest pi
extern const double kTwoPi;  // 2.0 * kPi, computed after it

}  // namespace calc
