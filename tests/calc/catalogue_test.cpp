// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of the form as the catalogue holds them: each entry's index and
// text, in the order the form shows them, and the units a response is given in.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/catalogue.h"
#include "tests/support/request_builder.h"

namespace calc {
namespace {

using Entries = std::vector<std::pair<int, std::string>>;

// Reduces a unit list to plain pairs of index and symbol, which vectors can compare in one step
// and GoogleTest can print when they differ. The order is kept, so an entry that moved fails as
// well as one that was renamed.
Entries Listed(std::span<const UnitEntry> units) {
  Entries entries;
  for (const UnitEntry& unit : units) entries.emplace_back(unit.index, UnitSymbol(unit.unit));
  return entries;
}

// The expected lists are written out by hand because a request carries only the index: renumbering
// an entry would silently give an old index another unit.
TEST(Catalogue, ListsHoldTheirTextsAtTheirIndicesInOrder) {
  Entries excitations;
  for (const ExcitationEntry& excitation : kExcitations)
    excitations.emplace_back(static_cast<int>(excitation.kind), excitation.name);
  EXPECT_EQ(excitations, (Entries{{0, "Applied Force"}, {1, "Base Excitation"}}));
  EXPECT_EQ(Listed(kForceUnits), (Entries{{0, "N"}, {1, "lbf"}}));
  EXPECT_EQ(Listed(kAccelUnits), (Entries{{0, "G"}, {1, "m/sec^2"}, {2, "ft/sec^2"}, {3, "in/sec^2"}}));
  EXPECT_EQ(Listed(kMassUnits), (Entries{{0, "kg"}, {1, "lbm"}, {2, "slugs"}}));
  // Each excitation must offer the amplitude units of its own kind, forces for entry 0 and
  // accelerations for entry 1.
  EXPECT_EQ(Listed(kExcitations[0].amplitudeUnits), Listed(kForceUnits));
  EXPECT_EQ(Listed(kExcitations[1].amplitudeUnits), Listed(kAccelUnits));
}

// Joins the three symbols into one string, so a single comparison covers a whole set of units.
std::string Named(const ResponseUnits& units) {
  return std::string(UnitSymbol(units.displacement)) + " " + UnitSymbol(units.velocity) + " " +
         UnitSymbol(units.acceleration);
}

// The number texts stay empty because the choice of units needs no valid input. Running through
// both force units shows that the force has no say in it: lbf with kg still gives millimetres.
TEST(Catalogue, TheMassUnitChoosesTheUnitsOfAnAppliedForcesResponse) {
  using testing::AppliedForce;
  for (ForceUnit force : {ForceUnit::N, ForceUnit::Lbf}) {
    EXPECT_EQ(Named(AppliedForceUnits(AppliedForce("", "", "", "", "", force, MassUnit::Kg))), "mm m/sec m/sec^2");
    EXPECT_EQ(Named(AppliedForceUnits(AppliedForce("", "", "", "", "", force, MassUnit::Lbm))), "inches in/sec G");
    EXPECT_EQ(Named(AppliedForceUnits(AppliedForce("", "", "", "", "", force, MassUnit::Slugs))), "inches in/sec G");
  }
}

// Only metres per second squared selects metric velocity and displacement; the other three share
// inches and in/sec and differ just in the acceleration unit.
TEST(Catalogue, BaseExcitationKeepsTheInputsAccelerationUnit) {
  using testing::BaseExcitation;
  EXPECT_EQ(Named(BaseExcitationUnits(BaseExcitation("", "", "", "", AccelUnit::G))), "inches in/sec G");
  EXPECT_EQ(Named(BaseExcitationUnits(BaseExcitation("", "", "", "", AccelUnit::MetresPerSec2))), "mm m/sec m/sec^2");
  EXPECT_EQ(Named(BaseExcitationUnits(BaseExcitation("", "", "", "", AccelUnit::FeetPerSec2))),
            "inches in/sec ft/sec^2");
  EXPECT_EQ(Named(BaseExcitationUnits(BaseExcitation("", "", "", "", AccelUnit::InchesPerSec2))),
            "inches in/sec in/sec^2");
}

}  // namespace
}  // namespace calc
