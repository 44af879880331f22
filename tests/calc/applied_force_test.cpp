// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/applied_force.h"
#include "calc/catalogue.h"
#include "calc/response.h"
#include "calc/validation.h"
#include "tests/support/request_builder.h"

namespace calc {
namespace {

using testing::AppliedForce;
using testing::Field;

// The printed numbers of one row; each is right-aligned in ten characters.
struct AppliedForceRow {
  // Comes first because the rows below are filled by position: the request, then the ten expected
  // texts in declaration order. Two neighbouring texts swapped in a row still compile, as all of
  // them are plain strings.
  ResponseRequest request;
  const char *rad, *deg, *x, *xUnit, *v, *vUnit, *a, *aUnit, *h, *t;
};

// GoogleTest finds this function through the row's namespace and uses it to describe the parameter
// when a test fails, instead of dumping the bytes of the struct. The unit indices are looked up in
// the force and mass lists, so a row must hold indices that those lists have.
void PrintTo(const AppliedForceRow& row, std::ostream* os) {
  const ResponseRequest& r = row.request;
  *os << "Q " << r.qText << ", fn " << r.naturalFrequencyText << ", f " << r.excitationFrequencyText << ", F "
      << r.amplitudeText << " " << UnitSymbol(UnitAt(kForceUnits, r.amplitudeUnit).unit) << ", m " << r.massText << " "
      << UnitSymbol(UnitAt(kMassUnits, r.massUnit).unit);
}

class AppliedForceExample : public ::testing::TestWithParam<AppliedForceRow> {};

// Runs one row through the whole calculation and compares complete texts, so a changed space, tab
// or line break fails as surely as a changed digit. Field supplies the padded number; everything
// around it is spelled out here.
TEST_P(AppliedForceExample, PrintsTheWorkedExampleTexts) {
  const AppliedForceRow& row = GetParam();
  const CalculationOutcome outcome = CalculateResponse(row.request);
  // Stops the test here on a failed calculation and shows its error text, so that the comparisons
  // below don't add a list of misleading differences.
  ASSERT_TRUE(outcome.succeeded) << outcome.errorText;
  const ResponseReport& r = outcome.report;
  EXPECT_EQ(r.phaseText, "Phase Angle \r\n (Displacement lags Force)\r\n\r\n =" + Field(row.rad) +
                             " rad \r\n =" + Field(row.deg) + " deg");
  EXPECT_EQ(r.responseText, "Response \r\n\r\n Displacement =\t" + Field(row.x) + " " + row.xUnit +
                                " \r\n Velocity =\t" + Field(row.v) + " " + row.vUnit + " \r\n Acceleration =\t" +
                                Field(row.a) + " " + row.aUnit);
  EXPECT_EQ(r.magnitudeText, "Transfer Magnitude kx/F \r\n\r\n =" + Field(row.h) + " ");
  EXPECT_TRUE(r.hasForceRatio);
  EXPECT_EQ(r.forceRatioText, "Transmitted Force Ratio  Ft/F \r\n = " + Field(row.t) + " ");
}

// The first row can be followed by hand: f / fn = 0.5 and Q = 10 give kx/F = 1 / sqrt(0.75^2 +
// 0.05^2) = 1.33 and a phase of atan(0.05 / 0.75) = 0.0666 rad. The static deflection 1 N / (1 kg
// * (2 pi 10)^2) is 0.253 mm, and 1.33 times that is the 0.337 mm expected. The third row lies
// above resonance, where 1 - 3^2 is negative and the phase must come out in the second quadrant,
// 2.5 rad.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, AppliedForceExample,
    ::testing::Values(AppliedForceRow{AppliedForce("10", "10", "5", "1", "1"), "0.0666", "3.81", "0.337", "mm",
                                      "0.0106", "m/sec", "0.333", "m/sec^2", "1.33", "1.33"},
                      AppliedForceRow{AppliedForce("10", "10", "10", "1", "1"), "1.57", "90", "2.53", "mm", "0.159",
                                      "m/sec", "10", "m/sec^2", "10", "10"},
                      AppliedForceRow{AppliedForce("0.5", "10", "30", "100", "2"), "2.5", "143", "1.27", "mm", "0.239",
                                      "m/sec", "45", "m/sec^2", "0.1", "0.608"},
                      AppliedForceRow{AppliedForce("5", "20", "25", "10", "50", ForceUnit::Lbf, MassUnit::Lbm), "2.72",
                                      "156", "0.00794", "inches", "1.25", "in/sec", "0.508", "G", "1.62", "1.67"},
                      AppliedForceRow{AppliedForce("10", "10", "5", "1", "1", ForceUnit::N, MassUnit::Lbm), "0.0666",
                                      "3.81", "0.0292", "inches", "0.919", "in/sec", "0.0748", "G", "1.33", "1.33"},
                      AppliedForceRow{AppliedForce("10", "10", "5", "1", "1", ForceUnit::Lbf, MassUnit::Kg), "0.0666",
                                      "3.81", "1.5", "mm", "0.0471", "m/sec", "1.48", "m/sec^2", "1.33", "1.33"},
                      // 50 lbm is 50 / 32.17 slugs: the same response.
                      AppliedForceRow{
                          AppliedForce("5", "20", "25", "10", "1.554243083618278", ForceUnit::Lbf, MassUnit::Slugs),
                          "2.72", "156", "0.00794", "inches", "1.25", "in/sec", "0.508", "G", "1.62", "1.67"},
                      // A negated mass negates the response only.
                      AppliedForceRow{AppliedForce("10", "10", "5", "1", "-1"), "0.0666", "3.81", "-0.337", "mm",
                                      "-0.0106", "m/sec", "-0.333", "m/sec^2", "1.33", "1.33"},
                      // A zero or empty mass divides by zero; the other texts stay normal.
                      AppliedForceRow{AppliedForce("10", "10", "5", "1", "0"), "0.0666", "3.81", "inf", "mm", "inf",
                                      "m/sec", "inf", "m/sec^2", "1.33", "1.33"},
                      AppliedForceRow{AppliedForce("10", "10", "5", "1", ""), "0.0666", "3.81", "inf", "mm", "inf",
                                      "m/sec", "inf", "m/sec^2", "1.33", "1.33"}));

// Writes the padding out literally, so a mistake in Field, which the table above relies on, can't
// hide a wrong text. The two texts differ in form: the number takes ten characters in both, but
// the force ratio has one more space after its equals sign.
TEST(AppliedForce, FirstRowSpelledOutCharacterByCharacter) {
  const ResponseReport r = CalculateResponse(AppliedForce("10", "10", "5", "1", "1")).report;
  EXPECT_EQ(r.magnitudeText, "Transfer Magnitude kx/F \r\n\r\n =      1.33 ");
  EXPECT_EQ(r.forceRatioText, "Transmitted Force Ratio  Ft/F \r\n =       1.33 ");
}

// Checks the numbers before they are rounded to three digits for the texts, calling the steps in
// the order they depend on each other: validate, derive, compute. Each tolerance is half a unit of
// the last digit written in the expected value, so 1.330380 is held to 5e-7.
TEST(AppliedForce, UnroundedValuesOfTheFirstRow) {
  const ResponseRequest request = AppliedForce("10", "10", "5", "1", "1");
  const ValidationResult v = ValidateRequest(request);
  ASSERT_TRUE(v.passed);
  const DerivedQuantities d = DeriveQuantities(v.inputs);
  // An exact comparison works here because 5 / 10 = 0.5 has an exact binary form. The damping
  // ratio is 1 / (2 Q) = 1 / 20, compared with the double that the literal 0.05 stands for.
  EXPECT_EQ(d.frequencyRatio, 0.5);
  EXPECT_EQ(d.dampingRatio, 0.05);
  EXPECT_NEAR(d.excitationOmega, 31.41593, 5e-6);
  const AppliedForceValues values = ComputeAppliedForceValues(request, v.inputs, d);
  EXPECT_NEAR(values.transferMagnitude, 1.330380, 5e-7);
  EXPECT_NEAR(values.phaseRadians, 0.06656816, 5e-9);
  EXPECT_NEAR(values.phaseDegrees, 3.814075, 5e-7);
  // The last values follow from each other: 0.3369892 mm times 31.41593 rad/s is 10.58683 mm/s,
  // expected as 0.01058683 m/sec, and that times the same omega is 0.3325951 m/sec^2. The
  // millimetres apply to the displacement alone.
  EXPECT_NEAR(values.displacement, 0.3369892, 5e-8);
  EXPECT_NEAR(values.velocity, 0.01058683, 5e-9);
  EXPECT_NEAR(values.acceleration, 0.3325951, 5e-8);
  // The force ratio is the transfer magnitude times sqrt(1 + (0.5 / 10)^2), here 1.330380 *
  // 1.001249.
  EXPECT_NEAR(values.forceRatio, 1.332042, 5e-7);
}

// Two points whose results have a simple closed form, which allows much tighter tolerances than
// the rounded table values.
TEST(AppliedForce, ResonanceAndCriticalDamping) {
  const ResponseRequest resonance = AppliedForce("25", "10", "10", "1", "1");
  const ValidationResult v = ValidateRequest(resonance);
  const AppliedForceValues at = ComputeAppliedForceValues(resonance, v.inputs, DeriveQuantities(v.inputs));
  // With f = fn the stiffness and inertia terms cancel and only damping is left, so the magnitude
  // is Q itself, 25, and the displacement lags by exactly a quarter turn.
  EXPECT_NEAR(at.transferMagnitude, 25.0, 1e-12);
  EXPECT_NEAR(at.phaseRadians, 1.5707963267948966, 1e-15);

  const ResponseRequest critical = AppliedForce("0.5", "10", "30", "1", "1");
  const ValidationResult c = ValidateRequest(critical);
  const AppliedForceValues over = ComputeAppliedForceValues(critical, c.inputs, DeriveQuantities(c.inputs));
  // Q = 0.5 at three times the natural frequency: the terms are 1 - 9 = -8 and 3 / 0.5 = 6, so the
  // magnitude is 1 / sqrt(64 + 36) = 0.1. The force ratio is then sqrt(1 + 36) / 10 = sqrt(0.37).
  EXPECT_NEAR(over.transferMagnitude, 0.1, 1e-15);
  EXPECT_NEAR(over.forceRatio, std::sqrt(0.37), 1e-15);
}

// These three results depend only on Q and the two frequencies, which stay at 7, 13 and 21
// throughout. The other requests vary everything else, including a negative mass and one that
// isn't a number; the response text is left out because it does change with them.
TEST(AppliedForce, PhaseMagnitudeAndForceRatioIgnoreMassForceAndUnits) {
  const ResponseReport reference = CalculateResponse(AppliedForce("7", "13", "21", "1", "1")).report;
  for (const ResponseRequest& other : {AppliedForce("7", "13", "21", "250", "0.01", ForceUnit::Lbf, MassUnit::Slugs),
                                       AppliedForce("7", "13", "21", "3", "-8", ForceUnit::N, MassUnit::Lbm),
                                       AppliedForce("7", "13", "21", "3", "abc", ForceUnit::Lbf, MassUnit::Kg)}) {
    const ResponseReport r = CalculateResponse(other).report;
    EXPECT_EQ(r.phaseText, reference.phaseText);
    EXPECT_EQ(r.magnitudeText, reference.magnitudeText);
    EXPECT_EQ(r.forceRatioText, reference.forceRatioText);
  }
}

}  // namespace
}  // namespace calc
