// SPDX-License-Identifier: GPL-3.0-or-later
// resonax-calc force / base: the result texts, exit statuses and messages a
// user sees.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/response.h"
#include "tests/support/request_builder.h"
#include "tests/cli/expected_output.h"
#include "tests/support/run_process.h"

namespace {

using calc::AccelUnit;
using calc::ForceUnit;
using calc::MassUnit;
using calc::testing::AppliedForce;
using calc::testing::BaseExcitation;
using cli_test::ProcessInput;
using cli_test::RunCalc;
using Args = std::vector<std::string>;

// The subcommand comes first, then each option directly followed by its value. The test of bad
// values walks the list in that pattern, so an option without a value must not be added here.
const Args kForceExample = {"force", "--q", "10", "--fn", "10", "--f", "5", "--force", "1", "--mass", "1"};
// Compared byte for byte, so the trailing blanks and tabs count. The numbers are those of a damped
// oscillator: the frequency ratio is 5/10 = 0.5, kx/F is 1/sqrt((1 - 0.25)^2 + (0.5/10)^2) = 1.33,
// and the phase is atan(0.05/0.75) = 0.0666 rad.
const char kForceExampleText[] =
    "Phase Angle \n (Displacement lags Force)\n\n =    0.0666 rad \n =      3.81 deg\n"
    "\n"
    "Response \n\n Displacement =\t     0.337 mm \n Velocity =\t    0.0106 m/sec \n Acceleration =\t     0.333 "
    "m/sec^2\n"
    "\n"
    "Transfer Magnitude kx/F \n\n =      1.33 \n"
    "\n"
    "Transmitted Force Ratio  Ft/F \n =       1.33 \n";

// The one worked example written out in full: the core's texts with the
// terminal's line breaks and a blank line between texts.
TEST(SingleCommand, PrintsTheWorkedExampleWithTerminalLineBreaksAndBlankLinesBetweenTexts) {
  const auto result = RunCalc(kForceExample);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, kForceExampleText);
  EXPECT_EQ(result.err, "");
}

// A command line and the request it must amount to. The two are written separately, so a change to
// a value in one has to be made in the other.
struct RequestCase {
  Args args;
  calc::ResponseRequest request;  // what the form would have handed to the core
};

// GoogleTest finds this by argument-dependent lookup when it describes a parameter, so it must
// stay in the namespace of RequestCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os) {
  for (const std::string& arg : c.args) *os << arg << ' ';
}

// What the command prints for the request: the core's result texts, or its
// message on standard error and exit status 1.
void ExpectCoresOutcome(const cli_test::ProcessResult& result, const calc::ResponseRequest& request) {
  // The expected outcome is calculated here in the test process, from the same texts. The
  // comparison therefore checks how options become a request and how the result is laid out, not
  // whether the arithmetic is right.
  const calc::CalculationOutcome outcome = calc::CalculateResponse(request);
  EXPECT_EQ(result.exitStatus, outcome.succeeded ? 0 : 1);
  EXPECT_EQ(result.out, outcome.succeeded ? cli_test::ExpectedTerminalText(outcome.report) : "");
  EXPECT_EQ(result.err, outcome.succeeded ? "" : outcome.errorText + "\n");
}

// Adds nothing to the fixture but the parameter; the cases come from the instantiation below.
class SingleCommandRequest : public ::testing::TestWithParam<RequestCase> {};

// The first case gives no unit options and expects newtons and kilograms, which pins the defaults;
// the first base case does the same for G.
TEST_P(SingleCommandRequest, OptionsFillTheRequestTheFormWouldBuild) {
  ExpectCoresOutcome(RunCalc(GetParam().args), GetParam().request);
}

// Every field has a value of its own, so that options swapped would show.
INSTANTIATE_TEST_SUITE_P(
    Options, SingleCommandRequest,
    ::testing::Values(
        RequestCase{{"force", "--q", "7.5", "--fn", "12.5", "--f", "9", "--force", "2.5", "--mass", "1.75"},
                    AppliedForce("7.5", "12.5", "9", "2.5", "1.75", ForceUnit::N, MassUnit::Kg)},
        RequestCase{{"force", "--q", "7.5", "--fn", "12.5", "--f", "9", "--force", "2.5", "--force-unit", "lbf",
                     "--mass", "1.75", "--mass-unit", "lbm"},
                    AppliedForce("7.5", "12.5", "9", "2.5", "1.75", ForceUnit::Lbf, MassUnit::Lbm)},
        RequestCase{{"force", "--q", "7.5", "--fn", "12.5", "--f", "9", "--force", "2.5", "--force-unit", "N", "--mass",
                     "1.75", "--mass-unit", "slugs"},
                    AppliedForce("7.5", "12.5", "9", "2.5", "1.75", ForceUnit::N, MassUnit::Slugs)},
        RequestCase{{"force", "--q", "7.5", "--fn", "12.5", "--f", "9", "--force", "2.5", "--force-unit", "lbf",
                     "--mass", "1.75", "--mass-unit", "kg"},
                    AppliedForce("7.5", "12.5", "9", "2.5", "1.75", ForceUnit::Lbf, MassUnit::Kg)},
        RequestCase{{"base", "--q", "7.5", "--fn", "12.5", "--f", "9", "--accel", "2.5"},
                    BaseExcitation("7.5", "12.5", "9", "2.5", AccelUnit::G)},
        RequestCase{{"base", "--q", "7.5", "--fn", "12.5", "--f", "9", "--accel", "2.5", "--accel-unit", "G"},
                    BaseExcitation("7.5", "12.5", "9", "2.5", AccelUnit::G)},
        RequestCase{{"base", "--q", "7.5", "--fn", "12.5", "--f", "9", "--accel", "2.5", "--accel-unit", "m/sec^2"},
                    BaseExcitation("7.5", "12.5", "9", "2.5", AccelUnit::MetresPerSec2)},
        RequestCase{{"base", "--q", "7.5", "--fn", "12.5", "--f", "9", "--accel", "2.5", "--accel-unit", "ft/sec^2"},
                    BaseExcitation("7.5", "12.5", "9", "2.5", AccelUnit::FeetPerSec2)},
        RequestCase{{"base", "--q", "7.5", "--fn", "12.5", "--f", "9", "--accel", "2.5", "--accel-unit", "in/sec^2"},
                    BaseExcitation("7.5", "12.5", "9", "2.5", AccelUnit::InchesPerSec2)},
        // Surrounding blanks, signs, exponents and a bare point are still wholly
        // numbers, handed to the core as typed.
        RequestCase{{"force", "--q", " 10 ", "--fn", "1e1", "--f", "5.", "--force", "+1", "--mass", "1.0"},
                    AppliedForce(" 10 ", "1e1", "5.", "+1", "1.0")},
        // A negative mass is a value, not an option, and is not validated.
        RequestCase{{"force", "--q", "7.5", "--fn", "12.5", "--f", "9", "--force", "2.5", "--mass", "-1"},
                    AppliedForce("7.5", "12.5", "9", "2.5", "-1")},
        // Each validation failure: the core's message on stderr, exit 1.
        RequestCase{{"force", "--q", "0.4999", "--fn", "10", "--f", "5", "--force", "1", "--mass", "1"},
                    AppliedForce("0.4999", "10", "5", "1", "1")},
        RequestCase{{"base", "--q", "10", "--fn", "9e-51", "--f", "0", "--accel", "0"},
                    BaseExcitation("10", "9e-51", "0", "0")},
        RequestCase{{"base", "--q", "10", "--fn", "10", "--f", "0", "--accel", "1"},
                    BaseExcitation("10", "10", "0", "1")},
        RequestCase{{"force", "--q", "10", "--fn", "10", "--f", "5", "--force", "0", "--mass", "1"},
                    AppliedForce("10", "10", "5", "0", "1")},
        RequestCase{{"base", "--q", "10", "--fn", "10", "--f", "5", "--accel", "-1"},
                    BaseExcitation("10", "10", "5", "-1")}));

// Such a value ends with status 2 before anything is calculated, unlike a number the core rejects,
// which ends with 1.
TEST(SingleCommand, ValueThatIsNotWhollyANumberIsAUsageErrorNamingTheOption) {
  struct Case {
    std::string option, value;
  };
  // Each of these texts the core itself would read as some number (or 0).
  const Case cases[] = {
      {"--q", "abc"}, {"--q", ""},        {"--q", "1e"},     {"--fn", "12xyz"},  {"--f", "0x1A"},
      {"--f", "1,5"}, {"--force", "inf"}, {"--mass", "nan"}, {"--mass", "1 kg"},
  };
  for (const Case& c : cases) {
    Args args = kForceExample;
    // Starts past the subcommand and steps over option and value pairs. For "--mass" the match is
    // at index 9 and index 10 is replaced. Names are compared whole, so "--f" does not touch the
    // value of "--fn".
    for (std::size_t i = 1; i + 1 < args.size(); i += 2)
      if (args[i] == c.option) args[i + 1] = c.value;
    const auto result = RunCalc(args);
    EXPECT_EQ(result.exitStatus, 2) << c.option << " " << c.value;
    EXPECT_NE(result.err.find(c.option + ": '" + c.value + "' is not a number"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  // The force example has no --accel, so this option needs a command of its own. The value starts
  // with a dash, yet the message must still name --accel, which shows that it was taken as the
  // option's value.
  const auto accel = RunCalc({"base", "--q", "10", "--fn", "10", "--f", "5", "--accel", "-inf"});
  EXPECT_EQ(accel.exitStatus, 2);
  EXPECT_NE(accel.err.find("--accel: "), std::string::npos) << accel.err;
}

TEST(SingleCommand, OtherUsageErrorsExit2) {
  struct Case {
    Args args;
    std::string named;
  };
  // In order: a mass unit given for the force, a required option left out, a unit in the wrong
  // case ("g", where "G" is accepted), an option that belongs to the other subcommand, and no
  // subcommand at all.
  const Case cases[] = {
      {{"force", "--q", "10", "--fn", "10", "--f", "5", "--force", "1", "--force-unit", "kg", "--mass", "1"},
       "--force-unit"},
      {{"force", "--q", "10", "--fn", "10", "--f", "5", "--force", "1"}, "--mass"},
      {{"base", "--q", "10", "--fn", "10", "--f", "5", "--accel", "1", "--accel-unit", "g"}, "--accel-unit"},
      {{"base", "--q", "10", "--fn", "10", "--f", "5", "--accel", "1", "--mass", "1"}, "--mass"},
      {{}, "subcommand"},
  };
  for (const Case& c : cases) {
    const auto result = RunCalc(c.args);
    EXPECT_EQ(result.exitStatus, 2) << c.named;
    EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

TEST(SingleCommand, JsonPrintsTheOutcomeAsOneObject) {
  // The last case has a Q of 0.4, lower than the 0.4999 listed among the validation failures
  // above, so the failed form of the object is covered too.
  const RequestCase cases[] = {
      {{"force", "--q", "7.5", "--fn", "12.5", "--f", "9", "--force", "2.5", "--force-unit", "lbf", "--mass", "1.75",
        "--mass-unit", "slugs", "--json"},
       AppliedForce("7.5", "12.5", "9", "2.5", "1.75", ForceUnit::Lbf, MassUnit::Slugs)},
      {{"base", "--q", "7.5", "--fn", "12.5", "--f", "9", "--accel", "2.5", "--accel-unit", "ft/sec^2", "--json"},
       BaseExcitation("7.5", "12.5", "9", "2.5", AccelUnit::FeetPerSec2)},
      {{"base", "--q", "0.4", "--fn", "10", "--f", "5", "--accel", "1", "--json"},
       BaseExcitation("0.4", "10", "5", "1")},
  };
  for (const RequestCase& c : cases) {
    const calc::CalculationOutcome outcome = calc::CalculateResponse(c.request);
    const auto result = RunCalc(c.args);
    EXPECT_EQ(result.exitStatus, outcome.succeeded ? 0 : 1);
    // With --json a failed calculation is still written to standard output as an object, and its
    // message goes to standard error as well. The line break is added here because ExpectedJson
    // leaves it out.
    EXPECT_EQ(result.out, cli_test::ExpectedJson(outcome) + "\n");
    EXPECT_EQ(result.err, outcome.succeeded ? "" : outcome.errorText + "\n");
  }
}

TEST(SingleCommand, HelpForEachSubcommandAndVersion) {
  struct Case {
    Args args;
    std::vector<std::string> mentions;
  };
  // The unit lists in braces are matched literally, so adding, renaming or reordering a unit
  // changes what must stand here.
  const Case cases[] = {
      {{"force", "--help"},
       {"--q", "--fn", "--f", "--force-unit", "{N,lbf}", "--mass-unit", "{kg,lbm,slugs}", "--json"}},
      {{"base", "--help"}, {"--accel", "{G,m/sec^2,ft/sec^2,in/sec^2}", "--json"}},
      {{"batch", "--help"}, {"FILE", "inputError"}},
      {{"--help"}, {"force", "base", "batch", "--version"}},
  };
  for (const Case& c : cases) {
    const auto result = RunCalc(c.args);
    EXPECT_EQ(result.exitStatus, 0);
    for (const std::string& mention : c.mentions)
      EXPECT_NE(result.out.find(mention), std::string::npos) << c.args[0] << " help lacks " << mention;
  }
  const auto version = RunCalc({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  // The whole output is compared, so a new version number has to be entered here as well.
  EXPECT_EQ(version.out, "1.1\n");
}

// The command runs in the user's locale; numbers are still read and written
// with the point, so a decimal fraction reads as the core reads it.
TEST(SingleCommand, CommaLocaleChangesNeitherReadingNorPrinting) {
  ProcessInput german;
  // LC_ALL takes precedence over LANG and the other LC_ variables, so the locale of whoever runs
  // the tests does not matter.
  german.environment = {"LC_ALL=de_DE.UTF-8"};
  // The fractions make a wrong reading visible: a parser that expected a comma would stop at the
  // point and take 9.25 as 9, giving other results than the core does here.
  const RequestCase cases[] = {
      {{"force", "--q", "7.5", "--fn", "12.5", "--f", "9.25", "--force", "2.5", "--mass", "1.75"},
       AppliedForce("7.5", "12.5", "9.25", "2.5", "1.75")},
      {{"base", "--q", "0.75", "--fn", "12.5", "--f", "9.25", "--accel", "2.5", "--accel-unit", "m/sec^2"},
       BaseExcitation("0.75", "12.5", "9.25", "2.5", AccelUnit::MetresPerSec2)},
  };
  for (const RequestCase& c : cases) ExpectCoresOutcome(RunCalc(c.args, german), c.request);
  // "2,5" is a complete number by German rules and must be refused all the same.
  EXPECT_EQ(
      RunCalc({"force", "--q", "2,5", "--fn", "10", "--f", "5", "--force", "1", "--mass", "1"}, german).exitStatus, 2);
}

// A full disk behind standard output: the results, the help and the version
// alike are a failure said once.
TEST(SingleCommand, OutputThatCannotBeWrittenIsAFailure) {
  ProcessInput full;
  // On Linux each write to /dev/full fails with ENOSPC, as on a disk without space.
  full.stdoutPath = "/dev/full";
  const Args cases[] = {kForceExample, {"--help"}, {"--version"}, {"sweep", "force", "--help"}};
  for (const Args& args : cases) {
    const auto result = RunCalc(args, full);
    EXPECT_EQ(result.exitStatus, 2) << args[0];
    // Equality rather than a search: a second message, or one from another layer, would fail the
    // test.
    EXPECT_EQ(result.err, "resonax-calc: error writing standard output\n") << args[0];
  }
}

// What the parser quotes back of a value goes to a terminal: bytes that are
// not UTF-8 and control characters are shown as escapes, text as it is.
TEST(SingleCommand, ValuesThatAreNotTextAreNotEchoedRaw) {
  struct Case {
    Args args;
    std::string shown;
  };
  // A valid sequence such as \xc3\xa9 is kept, while a lone \xc3 is escaped. \xc2\x9b is
  // well-formed UTF-8 but encodes a control character, and \xed\xa0\x80 encodes a surrogate, which
  // UTF-8 does not allow, so both are escaped. Some commands also lack required options; the
  // message about the value is expected regardless.
  const Case cases[] = {
      {{"force", "--q", "1\xe9\x1b[2J", "--fn", "10"}, "--q: '1\\xe9\\x1b[2J' is not a number"},
      {{"force", "--q", "\xc3\xa9t\xc3", "--fn", "10"}, "--q: '\xc3\xa9t\\xc3' is not a number"},
      {{"base", "--q", "1", "--accel-unit", "\xc2\x9b\xed\xa0\x80"}, "\\xc2\\x9b\\xed\\xa0\\x80"},
      {{"batch", "--max-line-bytes", "\xff"}, "--max-line-bytes: '\\xff' is not a decimal integer"},
      {{"batch", "/nonexistent/\x1b]0;title\x07"}, "cannot open '/nonexistent/\\x1b]0;title\\x07'"},
  };
  for (const Case& c : cases) {
    const auto result = RunCalc(c.args);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find(c.shown), std::string::npos) << result.err;
    // Read as unsigned char because a plain char may be signed, and the bytes of the é that is
    // kept would then be negative and fail the comparison.
    for (unsigned char byte : result.err) EXPECT_TRUE(byte >= 0x20 || byte == '\n') << result.err;
  }
}

}  // namespace
