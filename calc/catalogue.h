// SPDX-License-Identifier: GPL-3.0-or-later
// The excitations and units of the calculation, in one place: each list of the
// form with its entries' indices, texts and unit systems, the units a response
// is reported in, and the conversion constants between the units. The form,
// the command-line calculator and the plots name every unit from here.
#pragma once

#include <span>

#include "calc/records.h"

namespace calc {

// The conversions, with the values the results are defined with.
inline constexpr double kPoundsForcePerNewton = 0.2248;  // not 0.224809
inline constexpr double kPoundsMassPerSlug = 32.17;      // not 32.174
inline constexpr double kInchesPerSec2PerG = 386.0;      // not 386.09
inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kMillimetresPerMetre = 1000;

// Every unit an input or a result is given in.
enum class UnitId {
  Newton,
  PoundForce,
  Kilogram,
  PoundMass,
  Slug,
  G,
  MetrePerSec2,
  FootPerSec2,
  InchPerSec2,
  Millimetre,
  Inch,
  MetrePerSec,
  InchPerSec,
};

// The unit as the lists and the result texts write it: "N", "m/sec^2", "inches".
const char* UnitSymbol(UnitId unit);

enum class UnitSystem { Metric, Imperial };

// The units of the three response quantities.
struct ResponseUnits {
  UnitId displacement, velocity, acceleration;
};

// A response in the system's units: mm, m/sec and m/sec^2, or inches, in/sec
// and G.
constexpr ResponseUnits SystemResponseUnits(UnitSystem system) {
  if (system == UnitSystem::Imperial) return {UnitId::Inch, UnitId::InchPerSec, UnitId::G};
  return {UnitId::Millimetre, UnitId::MetrePerSec, UnitId::MetrePerSec2};
}

// One entry of a unit list of the form.
struct UnitEntry {
  int index;          // where the form inserts it: the unit number a request carries
  UnitId unit;        // its text is UnitSymbol(unit)
  UnitSystem system;  // the mass unit's system is the response's; so is the acceleration unit's
};

inline constexpr UnitEntry kForceUnits[] = {
    {static_cast<int>(ForceUnit::N), UnitId::Newton, UnitSystem::Metric},
    {static_cast<int>(ForceUnit::Lbf), UnitId::PoundForce, UnitSystem::Imperial},
};
inline constexpr UnitEntry kAccelUnits[] = {
    {static_cast<int>(AccelUnit::G), UnitId::G, UnitSystem::Imperial},
    {static_cast<int>(AccelUnit::MetresPerSec2), UnitId::MetrePerSec2, UnitSystem::Metric},
    {static_cast<int>(AccelUnit::FeetPerSec2), UnitId::FootPerSec2, UnitSystem::Imperial},
    {static_cast<int>(AccelUnit::InchesPerSec2), UnitId::InchPerSec2, UnitSystem::Imperial},
};
inline constexpr UnitEntry kMassUnits[] = {
    {static_cast<int>(MassUnit::Kg), UnitId::Kilogram, UnitSystem::Metric},
    {static_cast<int>(MassUnit::Lbm), UnitId::PoundMass, UnitSystem::Imperial},
    {static_cast<int>(MassUnit::Slugs), UnitId::Slug, UnitSystem::Imperial},
};

// The entry a request's unit number stands for. A number that names no entry
// is read as the list's first: newtons, G, kilograms (the entry the form
// selects whenever it fills a list).
const UnitEntry& UnitAt(std::span<const UnitEntry> list, int index);

// One entry of the excitation list.
struct ExcitationEntry {
  ExcitationKind kind;                        // its index in the list
  const char* name;                           // its text in the list
  const char* word;                           // in messages: "applied force"
  const char* phrase;                         // in messages after "for": "an applied force"
  std::span<const UnitEntry> amplitudeUnits;  // the amplitude-unit list it fills
};

inline constexpr ExcitationEntry kExcitations[] = {
    {ExcitationKind::AppliedForce, "Applied Force", "applied force", "an applied force", kForceUnits},
    {ExcitationKind::BaseExcitation, "Base Excitation", "base excitation", "base excitation", kAccelUnits},
};

}  // namespace calc
