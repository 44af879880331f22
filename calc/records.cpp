// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/records.h"

namespace calc {

// Tests for 0 alone, so even an out-of-range index gives a valid enumerator.
ExcitationKind ExcitationFromIndex(int index) {
  return index == 0 ? ExcitationKind::AppliedForce : ExcitationKind::BaseExcitation;
}

}  // namespace calc
