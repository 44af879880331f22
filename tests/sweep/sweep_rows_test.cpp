// SPDX-License-Identifier: GPL-3.0-or-later
// resonax-calc sweep: every row is the single calculation at its frequency,
// number for number, in every unit system; the grid's ends and spacing; the CSV
// as a reader sees it, whatever the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/response.h"
#include "calc/validation.h"
#include "tests/support/cpu_affinity.h"
#include "tests/support/run_process.h"
#include "tests/sweep/csv_table.h"

namespace {

using calc::AccelUnit;
using calc::ForceUnit;
using calc::MassUnit;
using cli_test::ProcessInput;
using cli_test::RunCalc;
using sweep_test::CsvTable;
using sweep_test::ReadCsv;
using Args = std::vector<std::string>;

// No --spacing here, so the default applies: 13 points make 12 steps over three decades, four to
// the decade. The order matters, as the tests read the number of points from grid[5].
const Args kLogGrid = {"--from", "1", "--to", "1000", "--points", "13"};
// Eight equal steps of (40 - 0.5) / 8 = 4.9375 Hz. The first six entries keep the order of
// kLogGrid, so grid[5] is again the number of points.
const Args kLinearGrid = {"--from", "0.5", "--to", "40", "--points", "9", "--spacing", "linear"};

// The first list is taken by value, so appending to it leaves the shared grid constants unchanged.
Args Concat(Args a, const Args& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The checks here don't stop the test: after a failed run the output is still parsed, so callers
// assert the number of rows before they rely on them.
CsvTable Sweep(const Args& args) {
  const auto result = RunCalc(args);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, "");
  return ReadCsv(result.out);
}

// The single calculation a user would ask for at the row's frequency, typed
// as the CSV gives it.
calc::ValidationResult SingleAt(calc::ResponseRequest request, const std::string& frequencyText,
                                calc::DerivedQuantities& derived) {
  // The request is this function's own copy, so the caller's keeps its text. Using the CSV's text
  // rather than a computed frequency makes both sides start from the same double.
  request.excitationFrequencyText = frequencyText;
  const calc::ValidationResult validation = calc::ValidateRequest(request);
  // EXPECT, since gtest's ASSERT macros return without a value and can't be used in a function
  // that returns one.
  EXPECT_TRUE(validation.passed) << validation.errorText;
  derived = calc::DeriveQuantities(validation.inputs);
  return validation;
}

// The numbers of a base-excitation row, by the single calculation at the
// frequency typed as the CSV gives it.
std::vector<double> SingleBaseRow(const calc::ResponseRequest& request, const std::string& frequencyText) {
  calc::DerivedQuantities derived;
  const calc::ValidationResult single = SingleAt(request, frequencyText, derived);
  const calc::BaseExcitationValues v = calc::ComputeBaseExcitationValues(request, single.inputs, derived);
  // The order is that of the CSV columns, as callers compare the whole vector with a row's
  // numbers. Acceleration comes first of the last three here, while applied-force rows begin them
  // with displacement.
  return {single.inputs.excitationFrequency,
          derived.frequencyRatio,
          v.phaseRadians,
          v.phaseDegrees,
          v.transmissibility,
          v.acceleration,
          v.velocity,
          v.displacement};
}

// Ties a unit's spelling on the command line to the enum value the direct calculation takes, so
// both sides of the comparison use the same unit.
struct ForceCase {
  std::string forceUnitName, massUnitName;
  calc::ForceUnit forceUnit;
  calc::MassUnit massUnit;
  std::string units;  // the last three column names
};

TEST(SweepRows, AppliedForceRowsAreTheSingleCalculationsInEveryUnitSystem) {
  // The mass unit alone settles the output units: kg gives mm, m/sec and m/sec^2, while lbm and
  // slugs give inches, in/sec and G, whichever force unit is used.
  const ForceCase cases[] = {
      {"N", "kg", ForceUnit::N, MassUnit::Kg, "displacement_mm,velocity_m/sec,acceleration_m/sec^2"},
      {"lbf", "kg", ForceUnit::Lbf, MassUnit::Kg, "displacement_mm,velocity_m/sec,acceleration_m/sec^2"},
      {"N", "lbm", ForceUnit::N, MassUnit::Lbm, "displacement_inches,velocity_in/sec,acceleration_G"},
      {"lbf", "lbm", ForceUnit::Lbf, MassUnit::Lbm, "displacement_inches,velocity_in/sec,acceleration_G"},
      {"N", "slugs", ForceUnit::N, MassUnit::Slugs, "displacement_inches,velocity_in/sec,acceleration_G"},
      {"lbf", "slugs", ForceUnit::Lbf, MassUnit::Slugs, "displacement_inches,velocity_in/sec,acceleration_G"},
  };
  // These texts must match the arguments given to Sweep below. The units are filled in for each
  // case, the frequency for each row.
  calc::ResponseRequest request;
  request.excitation = calc::ExcitationKind::AppliedForce;
  request.qText = "7.5";
  request.naturalFrequencyText = "12.5";
  request.amplitudeText = "2.5";
  request.massText = "1.75";
  for (const ForceCase& c : cases) {
    for (const Args& grid : {kLogGrid, kLinearGrid}) {
      // The last grid entry tells the two grids apart in a failure message: "13" for the
      // logarithmic one, "linear" for the other.
      SCOPED_TRACE(c.forceUnitName + " " + c.massUnitName + " " + grid.back());
      const CsvTable table =
          Sweep(Concat({"sweep", "force", "--q", "7.5", "--fn", "12.5", "--force", "2.5", "--force-unit",
                        c.forceUnitName, "--mass", "1.75", "--mass-unit", c.massUnitName},
                       grid));
      EXPECT_EQ(table.headerLine, "frequency_Hz,ratio,phase_rad,phase_deg,kx_over_F,Ft_over_F," + c.units);
      ASSERT_EQ(table.rows.size(), std::stoul(grid[5]));  // --points N
      // The request holds its units as plain ints, so the enum value has to be cast.
      request.amplitudeUnit = static_cast<int>(c.forceUnit);
      request.massUnit = static_cast<int>(c.massUnit);
      for (const auto& row : table.rows) {
        // Stops the test before the fixed indices up to 8 below could run past a short row.
        ASSERT_EQ(row.numbers.size(), 9u);
        calc::DerivedQuantities derived;
        const calc::ValidationResult single = SingleAt(request, row.fields[0], derived);
        const calc::AppliedForceValues v = calc::ComputeAppliedForceValues(request, single.inputs, derived);
        const std::vector<double> expected = {single.inputs.excitationFrequency,
                                              derived.frequencyRatio,
                                              v.phaseRadians,
                                              v.phaseDegrees,
                                              v.transferMagnitude,
                                              v.forceRatio,
                                              v.displacement,
                                              v.velocity,
                                              v.acceleration};
        // Exact equality of doubles, with no tolerance: a digit lost in printing the CSV, or a sum
        // done in another order in the sweep, would show up here.
        EXPECT_EQ(row.numbers, expected) << row.fields[0] << " Hz";

        // And so the desktop program's texts at that frequency follow from the row.
        calc::AppliedForceValues fromRow = v;
        // The copy starts from the direct result and takes over the seven computed columns, 2 to
        // 8. The report built from it therefore rests on what the CSV says for these values.
        fromRow.phaseRadians = row.numbers[2];
        fromRow.phaseDegrees = row.numbers[3];
        fromRow.transferMagnitude = row.numbers[4];
        fromRow.forceRatio = row.numbers[5];
        fromRow.displacement = row.numbers[6];
        fromRow.velocity = row.numbers[7];
        fromRow.acceleration = row.numbers[8];
        // This changes the shared request, which does no harm to the next row: SingleAt puts that
        // row's text into its own copy, and this line sets it anew.
        request.excitationFrequencyText = row.fields[0];
        const calc::ResponseReport shown = calc::CalculateResponse(request).report;
        const calc::ResponseReport rebuilt = calc::FormatAppliedForceReport(fromRow);
        EXPECT_EQ(rebuilt.phaseText, shown.phaseText);
        EXPECT_EQ(rebuilt.responseText, shown.responseText);
        EXPECT_EQ(rebuilt.magnitudeText, shown.magnitudeText);
        EXPECT_EQ(rebuilt.forceRatioText, shown.forceRatioText);
      }
    }
  }
}

TEST(SweepRows, BaseExcitationRowsAreTheSingleCalculationsInEveryUnitSystem) {
  struct BaseCase {
    std::string accelUnitName;
    calc::AccelUnit accelUnit;
    std::string units;  // the last three column names
  };
  // The acceleration column keeps the input's unit. Velocity and displacement are metric for
  // m/sec^2 only; the other three units give in/sec and inches.
  const BaseCase cases[] = {
      {"G", AccelUnit::G, "acceleration_G,velocity_in/sec,displacement_inches"},
      {"m/sec^2", AccelUnit::MetresPerSec2, "acceleration_m/sec^2,velocity_m/sec,displacement_mm"},
      {"ft/sec^2", AccelUnit::FeetPerSec2, "acceleration_ft/sec^2,velocity_in/sec,displacement_inches"},
      {"in/sec^2", AccelUnit::InchesPerSec2, "acceleration_in/sec^2,velocity_in/sec,displacement_inches"},
  };
  // Holds the same values as the command line below. With Q = 0.5 the damping is critical, which
  // complements the Q of 7.5 in the applied-force test.
  calc::ResponseRequest request;
  request.excitation = calc::ExcitationKind::BaseExcitation;
  request.qText = "0.5";
  request.naturalFrequencyText = "100";
  request.amplitudeText = "9.81";
  for (const BaseCase& c : cases) {
    for (const Args& grid : {kLogGrid, kLinearGrid}) {
      SCOPED_TRACE(c.accelUnitName + " " + grid.back());
      const CsvTable table = Sweep(Concat(
          {"sweep", "base", "--q", "0.5", "--fn", "100", "--accel", "9.81", "--accel-unit", c.accelUnitName}, grid));
      EXPECT_EQ(table.headerLine, "frequency_Hz,ratio,phase_rad,phase_deg,transmissibility," + c.units);
      ASSERT_EQ(table.rows.size(), std::stoul(grid[5]));
      request.amplitudeUnit = static_cast<int>(c.accelUnit);
      for (const auto& row : table.rows) {
        ASSERT_EQ(row.numbers.size(), 8u);
        EXPECT_EQ(row.numbers, SingleBaseRow(request, row.fields[0])) << row.fields[0] << " Hz";
      }
    }
  }
}

// Rows are made in blocks, on as many workers as the CPUs allow: a sweep of
// many blocks is the same on one CPU as on all, each row in its place and the
// single calculation at its frequency.
TEST(SweepRows, ALongSweepIsTheSameOnOneCpuAsOnAllRowByRow) {
  // No --accel-unit is given, so the comparison below, which sets G in the request, also pins G as
  // the default.
  const Args args = {"sweep", "base",   "--q", "0.5",  "--fn", "100",      "--accel",
                     "9.81",  "--from", "1",   "--to", "1e4",  "--points", "12007"};
  std::string oneCpu;
  {
    // The inner scope ends this object's life before the second run, so that only the first one is
    // made under the limit of one CPU.
    const cli_test::FewerCpus fewer(1);
    oneCpu = RunCalc(args).out;
  }
  const auto all = RunCalc(args);
  EXPECT_EQ(all.exitStatus, 0) << all.err;
  // Compared inside EXPECT_TRUE so that a difference gives one short message instead of printing
  // two texts of over 12000 lines.
  EXPECT_TRUE(all.out == oneCpu) << "the sweeps on one CPU and on all differ";
  const CsvTable table = ReadCsv(all.out);
  calc::ResponseRequest request;
  request.excitation = calc::ExcitationKind::BaseExcitation;
  request.qText = "0.5";
  request.naturalFrequencyText = "100";
  request.amplitudeText = "9.81";
  request.amplitudeUnit = static_cast<int>(AccelUnit::G);
  ASSERT_EQ(table.rows.size(), 12007u);
  // Zero lies below the first frequency, 1 Hz, so the first row passes the same check as the
  // others. Strictly rising frequencies rule out swapped or repeated rows.
  double previous = 0.0;
  for (const auto& row : table.rows) {
    ASSERT_GT(row.numbers.at(0), previous);
    previous = row.numbers[0];
    // ASSERT rather than EXPECT: the first wrong row ends the test instead of adding thousands of
    // messages.
    ASSERT_EQ(row.numbers, SingleBaseRow(request, row.fields[0])) << row.fields[0] << " Hz";
  }
  EXPECT_EQ(previous, 1e4);
}

// Runs a base sweep with fixed Q, fn and amplitude and keeps only the first column, since the grid
// tests look at nothing else.
std::vector<double> Frequencies(const Args& grid) {
  const CsvTable table = Sweep(Concat({"sweep", "base", "--q", "10", "--fn", "100", "--accel", "1"}, grid));
  std::vector<double> frequencies;
  for (const auto& row : table.rows) frequencies.push_back(row.numbers.at(0));
  return frequencies;
}

TEST(SweepGrid, BothEndsAreExactlyTheTypedFrequenciesAndTheSpacingIsEven) {
  struct Case {
    Args grid;
    double from, to;
    std::size_t points;
    bool log;
  };
  // The numbers repeat the grid's texts as doubles. Entries 1, 3 and 5 of each grid are its two
  // ends and its number of points, which the trace uses.
  const Case cases[] = {
      {{"--from", "0.1", "--to", "0.7", "--points", "2"}, 0.1, 0.7, 2, true},
      {{"--from", "0.1", "--to", "0.7", "--points", "101", "--spacing", "log"}, 0.1, 0.7, 101, true},
      {{"--from", "3", "--to", "1e5", "--points", "1001"}, 3, 1e5, 1001, true},
      {{"--from", "1e-40", "--to", "1e300", "--points", "35"}, 1e-40, 1e300, 35, true},
      {{"--from", "0.1", "--to", "0.7", "--points", "7", "--spacing", "linear"}, 0.1, 0.7, 7, false},
      {{"--from", "2.5", "--to", "2000", "--points", "4000", "--spacing", "linear"}, 2.5, 2000, 4000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid[1] + ".." + c.grid[3] + " x" + c.grid[5]);
    const std::vector<double> f = Frequencies(c.grid);
    ASSERT_EQ(f.size(), c.points);
    // The ends are compared exactly, so an end recomputed from a rounded logarithm or a sum of
    // steps would fail.
    EXPECT_EQ(f.front(), c.from);
    EXPECT_EQ(f.back(), c.to);
    // Steps, not points: two points make one step.
    const double n = static_cast<double>(c.points - 1);
    for (std::size_t i = 1; i < f.size(); ++i) {
      ASSERT_LT(f[i - 1], f[i]) << i;
      // Linear steps have equal differences, such as (0.7 - 0.1) / 6 = 0.1 for seven points.
      // Logarithmic ones have equal ratios, so the logarithm of the ratio is compared: ln 7 / 100
      // for 0.1 to 0.7 in 101 points.
      if (c.log)
        EXPECT_NEAR(std::log(f[i] / f[i - 1]), std::log(c.to / c.from) / n, 1e-12 * std::log(c.to / c.from)) << i;
      else
        EXPECT_NEAR(f[i] - f[i - 1], (c.to - c.from) / n, 1e-12 * c.to) << i;
    }
  }
}

TEST(SweepGrid, LogSpacingIsTheDefaultAndHitsTheDecadesExactly) {
  const Args grid = {"--from", "1", "--to", "1000", "--points", "7"};
  const std::vector<double> f = Frequencies(grid);
  ASSERT_EQ(f.size(), 7u);
  // Six steps over three decades are half a decade each, so 10 stands at index 2 and 100 at index
  // 4.
  EXPECT_EQ(f[2], 10.0);
  EXPECT_EQ(f[4], 100.0);
  EXPECT_EQ(f, Frequencies(Concat(grid, {"--spacing", "log"})));
}

// Between powers of ten every power of ten on the grid is the double that its
// text "1eK" reads as, also where pow(10, K) is one unit in the last place off
// (1e23) or the exponent is the rounded sum of the scale's steps.
TEST(SweepGrid, BetweenPowersOfTenEveryDecadeOnTheGridIsExact) {
  struct Case {
    int fromExponent, toExponent, points;
  };
  // The steps are one decade in the first and last case and half a decade in the two between. The
  // first passes through 1e23.
  for (const Case c : {Case{20, 25, 6}, Case{-30, 30, 121}, Case{0, 6, 13}, Case{-7, 290, 298}}) {
    SCOPED_TRACE(std::to_string(c.fromExponent) + ".." + std::to_string(c.toExponent));
    const std::string from = "1e" + std::to_string(c.fromExponent), to = "1e" + std::to_string(c.toExponent);
    const std::vector<double> f = Frequencies({"--from", from, "--to", to, "--points", std::to_string(c.points)});
    ASSERT_EQ(f.size(), static_cast<std::size_t>(c.points));
    int decades = 0;
    for (int i = 0; i < c.points; ++i) {
      // The point's exponent times the number of steps, kept in integers so that no rounding
      // decides what counts as a decade. For 0 to 6 in 13 points, i = 4 gives 24, a multiple of
      // 12, hence 1e2; i = 3 gives 18 and is skipped.
      const int scaled = c.fromExponent * (c.points - 1) + (c.toExponent - c.fromExponent) * i;
      if (scaled % (c.points - 1) != 0) continue;
      ++decades;
      const std::string decade = "1e" + std::to_string(scaled / (c.points - 1));
      EXPECT_EQ(f[i], std::strtod(decade.c_str(), nullptr)) << decade;
    }
    // Makes sure the loop did compare the decades, both ends included: 6, 61, 7 and 298 in the
    // four cases.
    EXPECT_EQ(decades, c.toExponent - c.fromExponent + 1);
  }
}

// The one worked example written out in full: the first two rows of the
// applied-force examples, as shortest round-trip numbers.
TEST(SweepCsv, PrintsTheWorkedExampleAsCsv) {
  // The second row can be checked by hand. At resonance kx/F equals Q = 10, and k = 1 kg * (2 pi *
  // 10)^2 = 3947.84 N/m, so x = 10 / 3947.84 m = 2.533 mm, with a phase of 90 degrees.
  const auto result = RunCalc({"sweep", "force", "--q", "10", "--fn", "10", "--force", "1", "--mass", "1", "--from",
                               "5", "--to", "10", "--points", "2"});
  EXPECT_EQ(result.exitStatus, 0);
  // The whole text is compared, so it also fixes the column order, whole numbers without a decimal
  // point, and the newline after the last row.
  EXPECT_EQ(result.out,
            "frequency_Hz,ratio,phase_rad,phase_deg,kx_over_F,Ft_over_F,displacement_mm,velocity_m/sec,"
            "acceleration_m/sec^2\n"
            "5,0.5,0.06656816377582381,3.8140748342903548,1.3303802104754787,1.3320421476762065,0.3369892440492949,"
            "0.01058682933444043,0.33259505261886974\n"
            "10,1,1.5707963267948966,90,10,10.04987562112089,2.5330295910584444,0.15915494309189535,10\n");
  EXPECT_EQ(result.err, "");
}

// Sets the locale in the child's environment only. LC_ALL overrides LANG and the other LC_
// variables.
ProcessInput InLocale(const std::string& locale) {
  ProcessInput input;
  input.environment = {"LC_ALL=" + locale, "LANG=" + locale};
  return input;
}

TEST(SweepCsv, NumbersKeepThePointUnderACommaDecimalLocaleAndOutputMayGoToAFile) {
  // Checks that the locale is installed. Without it the child could not switch to a decimal comma,
  // and the comparison below would pass without testing anything.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "scripts/install-deps makes de_DE.UTF-8";
  // Back to the C locale, so that this process itself goes on reading numbers with a decimal
  // point.
  std::setlocale(LC_ALL, "C");
  const Args args = Concat({"sweep", "force", "--q", "10", "--fn", "10", "--f", "5", "--force", "1", "--mass", "1"},
                           {"--from", "0.5", "--to", "50", "--points", "200"});
  const auto plain = RunCalc(args, InLocale("C"));
  const auto comma = RunCalc(args, InLocale("de_DE.UTF-8"));
  ASSERT_EQ(plain.exitStatus, 0);
  ASSERT_EQ(comma.exitStatus, 0);
  EXPECT_EQ(comma.out, plain.out);
  const CsvTable table = ReadCsv(comma.out);
  ASSERT_EQ(table.rows.size(), 200u);
  // A decimal comma would split a number into two fields and give the row more fields than the
  // header.
  for (const auto& row : table.rows) ASSERT_EQ(row.fields.size(), table.header.size());

  const cli_test::TempFile file;
  const auto toFile = RunCalc(Concat(args, {"--output", file.path()}), InLocale("de_DE.UTF-8"));
  EXPECT_EQ(toFile.exitStatus, 0);
  EXPECT_EQ(toFile.out, "");
  EXPECT_EQ(toFile.err, "");
  // The file must hold the same bytes as standard output did in the C locale, while standard
  // output itself stays empty.
  EXPECT_EQ(file.Read(), plain.out);
}

}  // namespace
