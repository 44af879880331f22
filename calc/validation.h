// SPDX-License-Identifier: GPL-3.0-or-later
// The validation chain and the three derived quantities.
#pragma once

#include <string>

#include "calc/records.h"

namespace calc {

inline constexpr const char* kQMessage = "Error:  Q must be > 0.5";
inline constexpr const char* kNaturalFrequencyMessage = "Error:  natural frequency must be > 0.";
inline constexpr const char* kExcitationFrequencyMessage = "Error:  excitation frequency must be > 0.";
inline constexpr const char* kForceMessage = "Error:  force must be > 0.";
inline constexpr const char* kBaseExcitationMessage = "Error:  base excitation must be > 0.";

struct ValidationResult {
  bool passed = false;
  ValidatedInputs inputs;  // meaningful only when passed
  std::string errorText;   // the first failure's message when !passed
};

// Q >= 0.5, then fn >= 1e-50, then f >= 1e-50, then amplitude >= 1e-50; each
// text is parsed only once every earlier check has passed. A NaN fails.
ValidationResult ValidateRequest(const ResponseRequest& request);

// The same into inputs: nullptr when all four pass, otherwise the first
// failing check's message (inputs then hold what was read up to it).
const char* ValidateRequestInto(const ResponseRequest& request, ValidatedInputs& inputs);

// The same chain over numbers already read: the first failing check's
// message, or nullptr when all four pass.
const char* FirstFailedCheck(ExcitationKind excitation, const ValidatedInputs& numbers);

// rho = f / fn; omega = 2pi * f; zeta = 1.0 / (2.0 * Q).
DerivedQuantities DeriveQuantities(const ValidatedInputs& inputs);

}  // namespace calc
