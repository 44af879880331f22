// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/catalogue.h"

namespace calc {

// Gives each unit its text and finds list entries by the number a request carries, so that
// calculations and reports share one set of tables.
const char* UnitSymbol(UnitId unit) {
  switch (unit) {
    case UnitId::Newton:
      return "N";
    case UnitId::PoundForce:
      return "lbf";
    case UnitId::Kilogram:
      return "kg";
    case UnitId::PoundMass:
      return "lbm";
    case UnitId::Slug:
      return "slugs";
    case UnitId::G:
      return "G";
    case UnitId::MetrePerSec2:
      return "m/sec^2";
    case UnitId::FootPerSec2:
      return "ft/sec^2";
    case UnitId::InchPerSec2:
      return "in/sec^2";
    case UnitId::Millimetre:
      return "mm";
    case UnitId::Inch:
      return "inches";
    case UnitId::MetrePerSec:
      return "m/sec";
    case UnitId::InchPerSec:
      return "in/sec";
  }
  return "";
}

const UnitEntry& UnitAt(std::span<const UnitEntry> list, int index) {
  for (const UnitEntry& entry : list)
    if (entry.index == index) return entry;
  // front() needs a list with at least one entry; mass unit 7, for example, matches none and is
  // read as kilograms.
  return list.front();
}

}  // namespace calc
