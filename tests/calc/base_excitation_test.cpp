// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/base_excitation.h"
#include "calc/catalogue.h"
#include "calc/response.h"
#include "calc/validation.h"
#include "tests/support/request_builder.h"

namespace calc {
namespace {

using testing::BaseExcitation;
using testing::Field;

// Checks the base excitation calculation in three ways: complete report texts for a table of
// worked examples, unrounded values against reference numbers, and general properties such as the
// behaviour at resonance. The table tests go through CalculateResponse, as do the tests that
// compare texts. The others call ValidateRequest, DeriveQuantities and ComputeBaseExcitationValues
// themselves, in that order, since each needs the result of the one before. No state is shared
// between tests; each one builds its own requests.
struct BaseExcitationRow {
  ResponseRequest request;
  const char *rad, *deg, *a, *aUnit, *v, *vUnit, *d, *dUnit, *t;
};

// Describes a row in GoogleTest's failure messages. The amplitude's unit index is looked up among
// the acceleration units here, not the force units, because the meaning of that index depends on
// the kind of excitation.
void PrintTo(const BaseExcitationRow& row, std::ostream* os) {
  const ResponseRequest& r = row.request;
  *os << "Q " << r.qText << ", fn " << r.naturalFrequencyText << ", f " << r.excitationFrequencyText << ", a "
      << r.amplitudeText << " " << UnitSymbol(UnitAt(kAccelUnits, r.amplitudeUnit).unit);
}

class BaseExcitationExample : public ::testing::TestWithParam<BaseExcitationRow> {};

// Compares whole texts, with the motion listed from acceleration to displacement, the reverse of
// the applied force report.
TEST_P(BaseExcitationExample, PrintsTheWorkedExampleTexts) {
  const BaseExcitationRow& row = GetParam();
  const CalculationOutcome outcome = CalculateResponse(row.request);
  ASSERT_TRUE(outcome.succeeded) << outcome.errorText;
  const ResponseReport& r = outcome.report;
  EXPECT_EQ(r.phaseText, "Acceleration Phase Angle \r\n (Response lags Input)\r\n\r\n =" + Field(row.rad) +
                             " rad \r\n =" + Field(row.deg) + " deg");
  EXPECT_EQ(r.responseText, "Response \r\n\r\n Acceleration =\t" + Field(row.a) + " " + row.aUnit +
                                " \r\n Velocity =\t" + Field(row.v) + " " + row.vUnit + " \r\n Displacement =\t" +
                                Field(row.d) + " " + row.dUnit);
  EXPECT_EQ(r.magnitudeText, "Acceleration Transmissibility \r\nMagnitude \r\n\r\n =" + Field(row.t) + " ");
  // The flag and the text are checked together: a base excitation report has no transmitted force,
  // so the text must be empty rather than hold a number.
  EXPECT_FALSE(r.hasForceRatio);
  EXPECT_EQ(r.forceRatioText, "");
}

// In the first row f / fn = 0.5 and Q = 10 give a transmissibility of sqrt(1 + 0.05^2) /
// sqrt(0.75^2 + 0.05^2) = 1.33. The response to 1 G is thus 1.33 G; times 386 in/sec^2 per G and
// divided by omega = 314.16 it is 1.64 in/sec, and divided by omega again 0.00521 inches. The
// second row does the same in metric units, where the displacement is given in mm.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BaseExcitationExample,
    ::testing::Values(BaseExcitationRow{BaseExcitation("10", "100", "50", "1", AccelUnit::G), "0.0166", "0.952", "1.33",
                                        "G", "1.64", "in/sec", "0.00521", "inches", "1.33"},
                      BaseExcitationRow{BaseExcitation("10", "10", "10", "9.81", AccelUnit::MetresPerSec2), "1.47",
                                        "84.3", "98.6", "m/sec^2", "1.57", "m/sec", "25", "mm", "10"},
                      BaseExcitationRow{BaseExcitation("10", "100", "200", "1", AccelUnit::FeetPerSec2), "2.88", "165",
                                        "0.339", "ft/sec^2", "0.00324", "in/sec", "2.58e-06", "inches", "0.339"},
                      BaseExcitationRow{BaseExcitation("0.5", "100", "100", "1", AccelUnit::InchesPerSec2), "0.464",
                                        "26.6", "1.12", "in/sec^2", "0.00178", "in/sec", "2.83e-06", "inches", "1.12"},
                      // At rho = sqrt 2 the transmissibility is 1 for every Q.
                      BaseExcitationRow{BaseExcitation("10", "100", "141.4213562", "1", AccelUnit::G), "2.86", "164",
                                        "1", "G", "0.434", "in/sec", "0.000489", "inches", "1"}));

// Spells out the ten-character field without the help of Field. Only the start is compared, as the
// table covers the other lines of the text.
TEST(BaseExcitation, FirstRowResponseSpelledOut) {
  const ResponseReport r = CalculateResponse(BaseExcitation("10", "100", "50", "1")).report;
  EXPECT_TRUE(r.responseText.starts_with("Response \r\n\r\n Acceleration =\t      1.33 G \r\n")) << r.responseText;
}

TEST(BaseExcitation, UnroundedValuesOfTheFirstRow) {
  const ResponseRequest request = BaseExcitation("10", "100", "50", "1");
  const ValidationResult v = ValidateRequest(request);
  ASSERT_TRUE(v.passed);
  const DerivedQuantities d = DeriveQuantities(v.inputs);
  EXPECT_NEAR(d.excitationOmega, 314.1593, 5e-5);
  const BaseExcitationValues values = ComputeBaseExcitationValues(request, v.inputs, d);
  EXPECT_NEAR(values.transmissibility, 1.332042, 5e-7);
  EXPECT_NEAR(values.phaseRadians, 0.01660977, 5e-9);
  EXPECT_NEAR(values.phaseDegrees, 0.9516696, 5e-8);
  // Equal to the transmissibility because the input amplitude is 1 and the response stays in the
  // input's unit.
  EXPECT_NEAR(values.acceleration, 1.332042, 5e-7);
  EXPECT_NEAR(values.velocity, 1.636648, 5e-7);
  EXPECT_NEAR(values.displacement, 0.005209614, 5e-10);
}

// With f = fn the transmissibility sqrt(1 + 1/Q^2) / (1/Q) reduces to sqrt(1 + Q^2), and the
// tangent of the phase to (1/Q) / (1/Q^2) = Q. For Q = 2 that is 2.236 and 1.107 rad, so unlike
// the displacement under an applied force, the phase here is not a quarter turn at resonance.
TEST(BaseExcitation, ResonanceGivesSqrtOnePlusQSquaredAndAtanQ) {
  for (const char* q : {"0.5", "2", "10", "40"}) {
    const ResponseRequest request = BaseExcitation(q, "10", "10", "9.81", AccelUnit::MetresPerSec2);
    const ValidationResult v = ValidateRequest(request);
    const BaseExcitationValues values = ComputeBaseExcitationValues(request, v.inputs, DeriveQuantities(v.inputs));
    EXPECT_NEAR(values.transmissibility, std::sqrt(1.0 + v.inputs.q * v.inputs.q), 1e-12) << q;
    EXPECT_NEAR(values.phaseRadians, std::atan(v.inputs.q), 1e-12) << q;
  }
}

// Feeds the same amplitude of 3 in different units. The acceleration comes back in the unit it was
// given in and so keeps its number, while velocity and displacement are in inches for all three
// units and grow with the unit's size: 386 inches/sec^2 for a G, 12 for a foot.
TEST(BaseExcitation, UnitsScaleVelocityAndDisplacementOnly) {
  auto values = [](AccelUnit unit) {
    const ResponseRequest request = BaseExcitation("10", "100", "77", "3", unit);
    const ValidationResult v = ValidateRequest(request);
    return ComputeBaseExcitationValues(request, v.inputs, DeriveQuantities(v.inputs));
  };
  const BaseExcitationValues g = values(AccelUnit::G), ft = values(AccelUnit::FeetPerSec2),
                             in = values(AccelUnit::InchesPerSec2);
  EXPECT_EQ(g.transmissibility, in.transmissibility);
  EXPECT_EQ(g.phaseRadians, in.phaseRadians);
  EXPECT_EQ(g.acceleration, in.acceleration);
  // EXPECT_DOUBLE_EQ allows a few units in the last place, since the factor multiplied in here may
  // round differently from the one applied inside the calculation.
  EXPECT_DOUBLE_EQ(g.velocity, 386.0 * in.velocity);
  EXPECT_DOUBLE_EQ(g.displacement, 386.0 * in.displacement);
  EXPECT_DOUBLE_EQ(ft.velocity, 12.0 * in.velocity);
  EXPECT_DOUBLE_EQ(ft.displacement, 12.0 * in.displacement);
}

// The phase reaches a quarter turn where 1 - rho^2 + rho^2 / Q^2 is zero. For Q = 10 that is rho =
// sqrt(1 / 0.99) = 1.00504, or 100.504 Hz, between the two frequencies tried. A plain arctangent
// would jump to a negative angle beyond that point, which the second check catches.
TEST(BaseExcitation, PhasePassesHalfPiJustAboveResonanceForQTen) {
  auto phase = [](const char* f) {
    const ResponseRequest request = BaseExcitation("10", "100", f, "1");
    const ValidationResult v = ValidateRequest(request);
    return ComputeBaseExcitationValues(request, v.inputs, DeriveQuantities(v.inputs)).phaseRadians;
  };
  EXPECT_LT(phase("100.5"), M_PI / 2);
  EXPECT_GT(phase("100.6"), M_PI / 2);
}

// The mass text is malformed and the unit index 7 is outside the list of mass units, so the equal
// texts show that neither field influences a base excitation report.
TEST(BaseExcitation, MassFieldsHaveNoEffect) {
  ResponseRequest plain = BaseExcitation("10", "100", "50", "1");
  ResponseRequest odd = plain;
  odd.massText = "-12 junk";
  odd.massUnit = 7;
  const ResponseReport a = CalculateResponse(plain).report, b = CalculateResponse(odd).report;
  EXPECT_EQ(a.phaseText, b.phaseText);
  EXPECT_EQ(a.responseText, b.responseText);
  EXPECT_EQ(a.magnitudeText, b.magnitudeText);
}

}  // namespace
}  // namespace calc
