// SPDX-License-Identifier: GPL-3.0-or-later
// The curve of the desktop program's window: its range, and a resonance
// drawn at its true height however sharp.
#include "sweep/form_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/validation.h"
#include "sweep/sweep_csv.h"

namespace {

// Checks the form's curve for its frequency range, the height and shape of its peak, its labels,
// and the refusal of a range too wide to plot. Request turns numbers into the texts a form would
// hold, which the tests validate for the grids or hand to MakeFormCurve. The expected peak comes
// from the calculator's own functions at the exact resonance, so the test measures what the
// curve's sampling loses.
calc::ResponseRequest Request(calc::ExcitationKind kind, double q, double fn, double f) {
  calc::ResponseRequest request;
  request.excitation = kind;
  // The shortest text reads back as the same double, so expectations worked out from the numbers
  // also hold for the texts.
  request.qText = sweep::ShortestNumber(q);
  request.naturalFrequencyText = sweep::ShortestNumber(fn);
  request.excitationFrequencyText = sweep::ShortestNumber(f);
  request.amplitudeText = "1";
  request.massText = "1";
  return request;
}

struct RangeCase {
  double fn, f, from, to;
};

TEST(FormCurve, SpansFnAndFWithTwoWholeDecadesBeyond) {
  // The lower of fn and f goes down to its decade and two further, the higher goes up likewise.
  // For 3300 and 7, 7 falls to 1 and then 0.01, and 3300 rises to 1e4 and then 1e6. A value
  // already on a decade, such as 10, stays there first and ends at 1e3.
  for (const RangeCase& c : {RangeCase{10, 5, 1e-2, 1e3}, RangeCase{3.3e3, 7, 1e-2, 1e6}, RangeCase{1, 1, 1e-2, 1e2},
                             RangeCase{2e-40, 0.5, 1e-42, 1e2}}) {
    const calc::ValidationResult validation =
        calc::ValidateRequest(Request(calc::ExcitationKind::AppliedForce, 10, c.fn, c.f));
    ASSERT_TRUE(validation.passed);
    const std::vector<double> frequencies = sweep::FormCurveFrequencies(sweep::FormCurveGrids(validation.inputs));
    // Compared exactly: the ends must be the very doubles of the powers of ten, not values a
    // rounding step away.
    EXPECT_EQ(frequencies.front(), c.from) << c.fn << " " << c.f;
    EXPECT_EQ(frequencies.back(), c.to) << c.fn << " " << c.f;
    EXPECT_TRUE(std::is_sorted(frequencies.begin(), frequencies.end()));
    // Sorted and without equal neighbours means strictly rising, so no frequency appears twice.
    EXPECT_EQ(std::adjacent_find(frequencies.begin(), frequencies.end()), frequencies.end());
  }
}

TEST(FormCurve, ResonanceStandsAtItsTrueHeight) {
  for (calc::ExcitationKind kind : {calc::ExcitationKind::AppliedForce, calc::ExcitationKind::BaseExcitation}) {
    for (double q : {1000.0, 1e5, 3.0}) {
      // Q = 3 gives zeta 1/6 and, for the force, a peak at 0.972 of fn, about 36.4 Hz. At Q = 1e5
      // the peak all but coincides with fn.
      const double fn = 37.5, zeta = 1.0 / (2.0 * q);
      // The peak's frequency ratio: of kx/F, and of the transmissibility
      // (sqrt(sqrt(1 + 8 zeta^2) - 1) / (2 zeta), written without cancelling).
      const double peak = kind == calc::ExcitationKind::AppliedForce
                              ? std::sqrt(1.0 - 2.0 * zeta * zeta)
                              : std::sqrt(2.0 / (std::sqrt(1.0 + 8.0 * zeta * zeta) + 1.0));
      const calc::ResponseRequest atPeak = Request(kind, q, fn, fn * peak);
      const calc::ValidationResult validation = calc::ValidateRequest(atPeak);
      const calc::DerivedQuantities derived = calc::DeriveQuantities(validation.inputs);
      const double height =
          kind == calc::ExcitationKind::AppliedForce
              ? calc::ComputeAppliedForceValues(atPeak, validation.inputs, derived).transferMagnitude
              : calc::ComputeBaseExcitationValues(atPeak, validation.inputs, derived).transmissibility;
      // The excitation frequency is 2 Hz here, far from the peak, so the curve cannot hit the peak
      // merely because the calculated point lies on it.
      const sweep::FormCurve made = sweep::MakeFormCurve(Request(kind, q, fn, 2.0));
      ASSERT_EQ(made.error, "");
      const double drawn = *std::max_element(made.curve.magnitudes.begin(), made.curve.magnitudes.end());
      // The samples may miss the true top by 0.05 % at most.
      EXPECT_GE(drawn, 0.9995 * height) << "Q " << q;
      // No sample can rise above the true maximum, apart from rounding.
      EXPECT_LE(drawn, height * (1.0 + 1e-12)) << "Q " << q;
      // The peak's shape, not only its top: many points within its half-power band.
      const auto band = std::count_if(made.curve.magnitudes.begin(), made.curve.magnitudes.end(),
                                      [&](double magnitude) { return magnitude >= height / std::sqrt(2.0); });
      // At Q = 1e5 the band is only about fn / Q = 0.000375 Hz wide, so an evenly spread grid over
      // the whole range would not put 18 points in it.
      EXPECT_GE(band, 18) << "Q " << q;
    }
  }
}

TEST(FormCurve, MarksAndCalculatedPoint) {
  const sweep::FormCurve force = sweep::MakeFormCurve(Request(calc::ExcitationKind::AppliedForce, 10, 10, 5));
  ASSERT_EQ(force.curve.marks.size(), 2u);
  EXPECT_EQ(force.curve.marks[0].label, "fn = 10 Hz");
  EXPECT_EQ(force.curve.marks[1].label, "f = 5 Hz");
  // An assertion, because the lines below dereference the optional.
  ASSERT_TRUE(force.curve.operatingPoint);
  // At f / fn = 0.5 and Q = 10 this is 1 / sqrt(0.75^2 + 0.05^2) = 1.33, with phase atan(0.05 /
  // 0.75) = 3.81 degrees.
  EXPECT_EQ(force.curve.operatingPoint->label, "kx/F = 1.33, phase 3.81 deg");
  EXPECT_EQ(force.curve.title, "Q = 10, fn = 10 Hz, Force 1 N on mass 1 kg at f = 5 Hz");

  const sweep::FormCurve base = sweep::MakeFormCurve(Request(calc::ExcitationKind::BaseExcitation, 10, 100, 50));
  ASSERT_EQ(base.curve.marks.size(), 3u);
  // Transmissibility is 1 at this frequency whatever the damping, which is why base excitation has
  // a third mark.
  EXPECT_EQ(base.curve.marks[2].frequency, std::sqrt(2.0) * 100);
  EXPECT_EQ(base.curve.marks[2].label, "\u221a2\u00b7fn = 141 Hz (T = 1)");
  EXPECT_EQ(base.curve.operatingPoint->label, "transmissibility = 1.33, phase 0.952 deg");
}

TEST(FormCurve, RangeBeyondALogAxisIsRefused) {
  // By the range rule above, this fn would take the axis from 0.01 to 1e301. The refusal arrives
  // as an error text with an empty curve.
  const sweep::FormCurve made = sweep::MakeFormCurve(Request(calc::ExcitationKind::AppliedForce, 10, 1e299, 5));
  EXPECT_NE(made.error.find("cannot plot: the frequencies"), std::string::npos) << made.error;
  EXPECT_TRUE(made.curve.frequencies.empty());
}

}  // namespace
