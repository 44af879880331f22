// SPDX-License-Identifier: GPL-3.0-or-later
// Unit indices outside the lists still give complete reports with defined texts:
// an unknown mass unit is taken as "kg" (as an unknown force unit is taken as
// newtons), an unknown acceleration unit as "G".
#include <gtest/gtest.h>

#include "calc/response.h"
#include "tests/support/request_builder.h"

namespace calc {
namespace {

using testing::AppliedForce;
using testing::BaseExcitation;

ResponseRequest WithIndices(ResponseRequest request, int amplitudeUnit, int massUnit) {
  request.amplitudeUnit = amplitudeUnit;
  request.massUnit = massUnit;
  return request;
}

TEST(UnitIndex, UnknownMassOrForceUnitIsTakenAsKilogramsAndNewtons) {
  const ResponseRequest metric = AppliedForce("10", "10", "5", "1", "1", ForceUnit::N, MassUnit::Kg);
  const ResponseReport expected = CalculateResponse(metric).report;
  for (const auto& [forceUnit, massUnit] : {std::pair{0, 3}, {0, -1}, {2, 0}, {-1, 99}}) {
    const CalculationOutcome o = CalculateResponse(WithIndices(metric, forceUnit, massUnit));
    ASSERT_TRUE(o.succeeded);
    EXPECT_EQ(o.report.responseText, expected.responseText) << forceUnit << " " << massUnit;
    EXPECT_EQ(o.report.phaseText, expected.phaseText);
    EXPECT_EQ(o.report.forceRatioText, expected.forceRatioText);
  }
}

TEST(UnitIndex, UnknownAccelerationUnitIsTakenAsG) {
  const ResponseRequest g = BaseExcitation("10", "100", "50", "1", AccelUnit::G);
  const ResponseReport expected = CalculateResponse(g).report;
  for (int unit : {4, -1, 1000}) {
    const CalculationOutcome o = CalculateResponse(WithIndices(g, unit, 0));
    ASSERT_TRUE(o.succeeded);
    EXPECT_EQ(o.report.responseText, expected.responseText) << unit;
  }
}

}  // namespace
}  // namespace calc
