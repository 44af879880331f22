// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calc/parse_number.h"
#include "calc/response.h"
#include "calc/validation.h"
#include "tests/support/request_builder.h"

namespace calc {
namespace {

using testing::AppliedForce;
using testing::BaseExcitation;

// The message a case fails with, or none when it passes.
constexpr const char* kPasses = nullptr;

// One row of the table both tests below run over. The name becomes the suffix of the generated
// test's name, so it must be unique and hold only letters and digits.
struct ValidationCase {
  const char* name;
  ResponseRequest request;
  // Compared in full, so the two spaces after "Error:" and the final period, where there is one,
  // count.
  const char* message;  // or kPasses
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. A passing case
// holds a null message, which must not be streamed as a C string, hence the test for it.
void PrintTo(const ValidationCase& c, std::ostream* os) { *os << (c.message == kPasses ? "passes" : c.message); }

class ValidationChain : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(ValidationChain, ReportsTheFirstFailureOnly) {
  const ValidationCase& c = GetParam();
  // Runs the whole calculation, so a passing row also proves that unchecked input, such as an
  // empty mass or an infinite frequency, still ends in success.
  const CalculationOutcome outcome = CalculateResponse(c.request);
  if (c.message == kPasses) {
    EXPECT_TRUE(outcome.succeeded) << outcome.errorText;
    EXPECT_EQ(outcome.errorText, "");
  } else {
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.errorText, c.message);
    // A refused request leaves the report unfilled; the phase text stands for the rest of it.
    EXPECT_EQ(outcome.report.phaseText, "");
  }
}

// The chain over numbers already read gives the same verdict as over the
// texts, given what each text reads as.
TEST_P(ValidationChain, NumbersGiveTheSameFirstFailure) {
  const ValidationCase& c = GetParam();
  const ResponseRequest& r = c.request;
  // The values go in by position: Q, natural frequency, excitation frequency, amplitude. Mass has
  // no place here because no check looks at it.
  const ValidatedInputs numbers{ParseNumber(r.qText), ParseNumber(r.naturalFrequencyText),
                                ParseNumber(r.excitationFrequencyText), ParseNumber(r.amplitudeText)};
  // The excitation matters for the amplitude's message: a zero reads as "force" in one kind and
  // "base excitation" in the other. Null means every check passed.
  const char* failed = FirstFailedCheck(r.excitation, numbers);
  if (c.message == kPasses)
    EXPECT_EQ(failed, nullptr) << failed;
  else
    EXPECT_STREQ(failed, c.message);
}

// Rows with several bad fields pin the order Q, natural frequency, excitation frequency,
// amplitude: "10", "0", "0", "0" reports the natural frequency alone. Others sit on either side of
// a limit: Q passes at 0.5 and fails at 0.4999, the natural frequency passes at 1e-50 and fails at
// 9e-51.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidationChain,
    ::testing::Values(
        ValidationCase{"AllEmpty", ResponseRequest{}, "Error:  Q must be > 0.5"},
        ValidationCase{"AllEmptyBase", BaseExcitation("", "", "", ""), "Error:  Q must be > 0.5"},
        ValidationCase{"QHalfPasses", AppliedForce("0.5", "10", "5", "1", "1"), kPasses},
        ValidationCase{"QJustBelowHalf", AppliedForce("0.4999", "10", "5", "1", "1"), "Error:  Q must be > 0.5"},
        ValidationCase{"QLetters", AppliedForce("abc", "10", "5", "1", "1"), "Error:  Q must be > 0.5"},
        ValidationCase{"QNegative", AppliedForce("-3", "10", "5", "1", "1"), "Error:  Q must be > 0.5"},
        ValidationCase{"QBlanksThenJunk", AppliedForce("  12xyz", "10", "5", "1", "1"), kPasses},
        ValidationCase{"QNanText", AppliedForce("nan", "10", "5", "1", "1"), "Error:  Q must be > 0.5"},
        ValidationCase{"FnZeroFirstOfThree", AppliedForce("10", "0", "0", "0", "1"),
                       "Error:  natural frequency must be > 0."},
        ValidationCase{"FnTinyPasses", AppliedForce("10", "1e-50", "5", "1", "1"), kPasses},
        ValidationCase{"FnBelowTiny", AppliedForce("10", "9e-51", "5", "1", "1"),
                       "Error:  natural frequency must be > 0."},
        ValidationCase{"FEmptyAmplitudeNotExamined", AppliedForce("10", "10", "", "junk", "1"),
                       "Error:  excitation frequency must be > 0."},
        ValidationCase{"FBelowTiny", BaseExcitation("10", "10", "9e-51", "1"),
                       "Error:  excitation frequency must be > 0."},
        ValidationCase{"ForceZero", AppliedForce("10", "10", "5", "0", "1"), "Error:  force must be > 0."},
        ValidationCase{"ForceNegative", AppliedForce("10", "10", "5", "-1", "1"), "Error:  force must be > 0."},
        ValidationCase{"BaseAccelZero", BaseExcitation("10", "10", "5", "0"), "Error:  base excitation must be > 0."},
        ValidationCase{"AmplitudeTinyPasses", BaseExcitation("10", "10", "5", "1e-50"), kPasses},
        ValidationCase{"NegativeMassNotValidated", AppliedForce("10", "10", "5", "1", "-4"), kPasses},
        ValidationCase{"EmptyMassNotValidated", AppliedForce("10", "10", "5", "1", ""), kPasses},
        ValidationCase{"HugeFrequencyIsInfinityAndPasses", BaseExcitation("10", "1e999", "5", "1"), kPasses}),
    [](const auto& info) { return info.param.name; });

TEST(DeriveQuantities, RatioOmegaAndDamping) {
  const ValidationResult v = ValidateRequest(AppliedForce("10", "10", "5", "1", "1"));
  // Stops here on failure, since the inputs are only worth comparing once validation has passed.
  ASSERT_TRUE(v.passed);
  EXPECT_EQ(v.inputs.q, 10.0);
  EXPECT_EQ(v.inputs.naturalFrequency, 10.0);
  EXPECT_EQ(v.inputs.excitationFrequency, 5.0);
  EXPECT_EQ(v.inputs.amplitude, 1.0);
  // By hand: ratio 5 / 10 = 0.5, omega 2 * pi * 5, about 31.416, and damping 1 / (2 * 10) = 0.05.
  // The comparisons are exact, with no tolerance for rounding.
  const DerivedQuantities d = DeriveQuantities(v.inputs);
  EXPECT_EQ(d.frequencyRatio, 0.5);
  EXPECT_EQ(d.excitationOmega, 2.0 * 3.141592653589793 * 5.0);
  EXPECT_EQ(d.dampingRatio, 0.05);
}

// No index is refused at this level: negative and large ones also select base excitation.
TEST(ExcitationFromIndex, ZeroIsAppliedForceEverythingElseBase) {
  EXPECT_EQ(ExcitationFromIndex(0), ExcitationKind::AppliedForce);
  for (int index : {1, -1, 2, 99}) EXPECT_EQ(ExcitationFromIndex(index), ExcitationKind::BaseExcitation) << index;
}

}  // namespace
}  // namespace calc
