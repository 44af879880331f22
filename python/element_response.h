// SPDX-License-Identifier: GPL-3.0-or-later
// One element of an array call: the core's single calculation of that
// element's numbers, with its validation chain and its arithmetic on the
// numbers as given (no text between them).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "calc/records.h"

namespace pyresonax {

// Every message the core's validation gives, for resonax.validate to name an
// element's failure by its index here.
const std::array<const char*, 5>& ValidationMessages();

// 0 when the element passes the core's validation; otherwise 1 + the index in
// ValidationMessages() of the first failing check's message.
std::uint8_t FirstFailure(calc::ExcitationKind excitation, const calc::ValidatedInputs& inputs);

// The columns of an applied-force element, in the order of the sweep's CSV
// after its frequency column.
inline constexpr std::size_t kForceColumns = 8;
// The columns of a base-excitation element, likewise.
inline constexpr std::size_t kBaseColumns = 7;

// Writes the kForceColumns numbers of the element to out; all NaN when it
// fails validation. The mass is in the mass unit and never validated.
void ComputeForceElement(int forceUnit, int massUnit, const calc::ValidatedInputs& inputs, double mass, double* out);

// Writes the kBaseColumns numbers of the element to out; all NaN when it
// fails validation.
void ComputeBaseElement(int accelUnit, const calc::ValidatedInputs& inputs, double* out);

}  // namespace pyresonax
