// SPDX-License-Identifier: GPL-3.0-or-later
// resonax-calc sweep: a range that cannot be swept is a usage error and a
// request that fails the core's validation is refused with the core's
// message; either way nothing is written, to standard output or to a file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/run_process.h"

namespace {

using cli_test::RunCalc;
using Args = std::vector<std::string>;

// Runs the sweep command as a child process and checks its exit status, both output streams and
// the absence of files. Status 2 means a usage error, 1 a request refused by validation, and 0
// success. The two constants are valid halves of a command line, which the cases join with Concat
// and spoil in chosen places. Unused only makes up a path, so a file found there after a run was
// written by that run.
const Args kForce = {"sweep", "force", "--q", "10", "--fn", "10", "--force", "1", "--mass", "1"};
const Args kGrid = {"--from", "1", "--to", "100", "--points", "50"};

// The first list is taken by value, so the shared constants stay as they are.
Args Concat(Args a, const Args& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The process id keeps test processes running at the same time from seeing each other's files.
std::string Unused(const std::string& name) { return "/tmp/resonax-sweep-test-" + std::to_string(getpid()) + name; }

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

TEST(SweepUsage, BadRangesAndOptionsExitTwoBeforeAnyOutput) {
  // Among the spoilt parts are a reversed or empty range, an end of 1e400 that overflows a double,
  // a decimal comma, a missing --from, an unknown spacing, a .pdf plot, a mass given to a base
  // sweep, and no kind of excitation. The start at 0 names no spacing; the next test shows that
  // linear spacing lets it through.
  const Args cases[] = {
      Concat(kForce, {"--from", "100", "--to", "1", "--points", "50"}),
      Concat(kForce, {"--from", "5", "--to", "5", "--points", "50"}),
      Concat(kForce, {"--from", "0", "--to", "100", "--points", "50"}),
      Concat(kForce, {"--from", "-1", "--to", "100", "--points", "50", "--spacing", "log"}),
      Concat(kForce, {"--from", "1", "--to", "1e400", "--points", "50"}),
      Concat(kForce, {"--from", "1", "--to", "100", "--points", "1"}),
      Concat(kForce, {"--from", "1", "--to", "100", "--points", "10000001"}),
      Concat(kForce, {"--from", "1", "--to", "100", "--points", "many"}),
      Concat(kForce, {"--from", "1,5", "--to", "100", "--points", "50"}),
      Concat(kForce, {"--to", "100", "--points", "50"}),
      Concat(kForce, Concat(kGrid, {"--spacing", "octave"})),
      Concat(kForce, Concat(kGrid, {"--plot", Unused(".pdf")})),
      Concat({"sweep", "base", "--q", "10", "--fn", "10", "--accel", "1", "--mass", "1"}, kGrid),
      {"sweep", "--q", "10"},
  };
  const std::string output = Unused(".csv");
  for (const Args& args : cases) {
    std::string line;
    for (const std::string& a : args) line += a + " ";
    // The output option is added to every case, so that a file written too early would show.
    const auto result = RunCalc(Concat(args, {"--output", output}));
    EXPECT_EQ(result.exitStatus, 2) << line;
    EXPECT_EQ(result.out, "") << line;
    EXPECT_NE(result.err, "") << line;
    EXPECT_FALSE(Exists(output)) << line;
  }
}

TEST(SweepUsage, LinearSpacingMayStartAtZeroButTheCoreRefusesThatFrequency) {
  // Zero passes the range check here but then fails as the first point's frequency, hence status 1
  // and the core's message in place of a usage error.
  const auto result = RunCalc(Concat(kForce, {"--from", "0", "--to", "100", "--points", "50", "--spacing", "linear"}));
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Error:  excitation frequency must be > 0.\n");
}

TEST(SweepValidation, FailuresExitOneWithTheCoresMessageAndWriteNothing) {
  struct Case {
    Args args;
    std::string message;
  };
  // The first case has a bad Q, fn and force together and expects only the message about Q, which
  // fixes the order of the checks. 9e-51 and 1e-60 are positive yet still refused as not above
  // zero. The case with --f 0 has a good grid, so it shows that the single frequency is validated
  // as well.
  const Case cases[] = {
      {Concat({"sweep", "force", "--q", "0.4999", "--fn", "0", "--force", "0", "--mass", "1"}, kGrid),
       "Error:  Q must be > 0.5"},
      {Concat({"sweep", "base", "--q", "10", "--fn", "9e-51", "--accel", "1"}, kGrid),
       "Error:  natural frequency must be > 0."},
      {Concat(Concat(kForce, {"--f", "0"}), kGrid), "Error:  excitation frequency must be > 0."},
      {Concat({"sweep", "force", "--q", "10", "--fn", "10", "--force", "-1", "--mass", "1"}, kGrid),
       "Error:  force must be > 0."},
      {Concat({"sweep", "base", "--q", "10", "--fn", "10", "--f", "5", "--accel", "0"}, kGrid),
       "Error:  base excitation must be > 0."},
      {Concat({"sweep", "base", "--q", "10", "--fn", "10", "--accel", "1"},
              {"--from", "1e-60", "--to", "1", "--points", "5"}),
       "Error:  excitation frequency must be > 0."},
  };
  const std::string output = Unused(".csv"), figure = Unused(".svg");
  for (const Case& c : cases) {
    const auto result = RunCalc(Concat(c.args, {"--output", output, "--plot", figure}));
    EXPECT_EQ(result.exitStatus, 1) << c.message;
    // The whole error stream is compared, so a second message or a usage hint would fail.
    EXPECT_EQ(result.err, c.message + "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_FALSE(Exists(output)) << c.message;
    EXPECT_FALSE(Exists(figure)) << c.message;
  }
}

TEST(SweepValidation, TheMassIsNotValidatedAndAZeroMassGivesInfinities) {
  // Two points from 1 to 2 keep the output to a header and two rows.
  const auto result = RunCalc({"sweep", "force", "--q", "10", "--fn", "10", "--force", "1", "--mass", "0", "--from",
                               "1", "--to", "2", "--points", "2"});
  EXPECT_EQ(result.exitStatus, 0);
  std::size_t rows = 0;
  // Starts after the header line. With empty output, npos + 1 wraps to 0, the loop does not run,
  // and the row count below fails.
  for (std::size_t start = result.out.find('\n') + 1; start < result.out.size(); ++rows) {
    const std::size_t end = result.out.find('\n', start);
    // Only the last three columns are checked; the ones before them may hold any value.
    EXPECT_TRUE(result.out.substr(start, end - start).ends_with(",inf,inf,inf")) << result.out;
    start = end + 1;
  }
  EXPECT_EQ(rows, 2u);
}

}  // namespace
