// SPDX-License-Identifier: GPL-3.0-or-later
// Builds requests the way the form fills them, and the printed number fields
// of the expected texts, for table-driven tests.
#pragma once

#include <string>

#include "calc/records.h"

namespace calc::testing {

inline ResponseRequest AppliedForce(const char* q, const char* fn, const char* f, const char* force, const char* mass,
                                    ForceUnit forceUnit = ForceUnit::N, MassUnit massUnit = MassUnit::Kg) {
  return ResponseRequest{ExcitationKind::AppliedForce, q, fn, f, force, mass, static_cast<int>(forceUnit),
                         static_cast<int>(massUnit)};
}

inline ResponseRequest BaseExcitation(const char* q, const char* fn, const char* f, const char* accel,
                                      AccelUnit accelUnit = AccelUnit::G) {
  return ResponseRequest{ExcitationKind::BaseExcitation, q, fn, f, accel, "", static_cast<int>(accelUnit), 0};
}

// A number as %10.3g leaves it: right-aligned in ten characters.
inline std::string Field(const char* number) { return std::string(10 - std::string(number).size(), ' ') + number; }

}  // namespace calc::testing
