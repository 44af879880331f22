// Unit indices outside the lists still give complete reports with defined texts:
// an unknown mass unit is taken as "kg" (as an unknown force unit is taken as
// newtons), an unknown acceleration unit as "G".
#include <gtest/gtest.h>

#include "calc/response.h"
#include "tests/calc/request_builder.h"

namespace calc {
namespace {

using testing::AppliedForce;
using testing::BaseExcitation;

TEST(UnitIndex, UnknownMassOrForceUnitIsTakenAsKilogramsAndNewtons) {
  const ResponseReport metric = CalculateResponse(AppliedForce("10", "10", "5", "1", "1", 0, 0)).report;
  for (const auto& [forceUnit, massUnit] : {std::pair{0, 3}, {0, -1}, {2, 0}, {-1, 99}}) {
    const CalculationOutcome o = CalculateResponse(AppliedForce("10", "10", "5", "1", "1", forceUnit, massUnit));
    ASSERT_TRUE(o.succeeded);
    EXPECT_EQ(o.report.responseText, metric.responseText) << forceUnit << " " << massUnit;
    EXPECT_EQ(o.report.phaseText, metric.phaseText);
    EXPECT_EQ(o.report.forceRatioText, metric.forceRatioText);
  }
}

TEST(UnitIndex, UnknownAccelerationUnitIsTakenAsG) {
  const ResponseReport g = CalculateResponse(BaseExcitation("10", "100", "50", "1", 0)).report;
  for (int unit : {4, -1, 1000}) {
    const CalculationOutcome o = CalculateResponse(BaseExcitation("10", "100", "50", "1", unit));
    ASSERT_TRUE(o.succeeded);
    EXPECT_EQ(o.report.responseText, g.responseText) << unit;
  }
}

}  // namespace
}  // namespace calc
