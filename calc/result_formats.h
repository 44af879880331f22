// SPDX-License-Identifier: GPL-3.0-or-later
// The printf formats of the result texts, each with its "%10.3g" numbers and
// "%s" unit labels in the order the calculation passes them.
#pragma once

#include "calc/number_format.h"

namespace calc {

inline constexpr char kAppliedForcePhaseFormat[] =
    "Phase Angle \r\n (Displacement lags Force)\r\n\r\n =%10.3g rad \r\n =%10.3g deg";
// Displacement, velocity, acceleration, each with its unit.
inline constexpr char kAppliedForceResponseFormat[] =
    "Response \r\n\r\n Displacement =\t%10.3g %s \r\n Velocity =\t%10.3g %s \r\n Acceleration =\t%10.3g %s";
inline constexpr char kAppliedForceMagnitudeFormat[] = "Transfer Magnitude kx/F \r\n\r\n =%10.3g ";
inline constexpr char kForceRatioFormat[] = "Transmitted Force Ratio  Ft/F \r\n = %10.3g ";

inline constexpr char kBaseExcitationPhaseFormat[] =
    "Acceleration Phase Angle \r\n (Response lags Input)\r\n\r\n =%10.3g rad \r\n =%10.3g deg";
// Acceleration, velocity, displacement, each with its unit.
inline constexpr char kBaseExcitationResponseFormat[] =
    "Response \r\n\r\n Acceleration =\t%10.3g %s \r\n Velocity =\t%10.3g %s \r\n Displacement =\t%10.3g %s";
inline constexpr char kBaseExcitationMagnitudeFormat[] =
    "Acceleration Transmissibility \r\nMagnitude \r\n\r\n =%10.3g ";

// The formats of each excitation's texts, with their own characters in one
// writer's form.
struct AppliedForceFormats {
  TextFormat phase, response, magnitude, forceRatio;
};
struct BaseExcitationFormats {
  TextFormat phase, response, magnitude;
};
struct ResultFormats {
  AppliedForceFormats appliedForce;
  BaseExcitationFormats baseExcitation;
};

consteval ResultFormats MakeResultFormats(LiteralForm form) {
  return {.appliedForce = {.phase = TextFormat(kAppliedForcePhaseFormat, form),
                           .response = TextFormat(kAppliedForceResponseFormat, form),
                           .magnitude = TextFormat(kAppliedForceMagnitudeFormat, form),
                           .forceRatio = TextFormat(kForceRatioFormat, form)},
          .baseExcitation = {.phase = TextFormat(kBaseExcitationPhaseFormat, form),
                             .response = TextFormat(kBaseExcitationResponseFormat, form),
                             .magnitude = TextFormat(kBaseExcitationMagnitudeFormat, form)}};
}

// The texts as the form shows them.
inline constexpr ResultFormats kPlainResultFormats = MakeResultFormats(nullptr);

}  // namespace calc
