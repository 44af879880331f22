// Builds requests the way the form fills them, for table-driven tests.
#pragma once

#include "calc/records.h"

namespace calc::testing {

inline ResponseRequest AppliedForce(const char* q, const char* fn, const char* f, const char* force,
                                    const char* mass, int forceUnit = 0, int massUnit = 0) {
  return ResponseRequest{ExcitationKind::AppliedForce, q, fn, f, force, mass, forceUnit, massUnit};
}

inline ResponseRequest BaseExcitation(const char* q, const char* fn, const char* f, const char* accel,
                                      int accelUnit = 0) {
  return ResponseRequest{ExcitationKind::BaseExcitation, q, fn, f, accel, "", accelUnit, 0};
}

}  // namespace calc::testing
