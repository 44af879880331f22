// resonax-calc force / base: the result texts, exit statuses and messages a
// user sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_process.h"

namespace {

using cli_test::ProcessInput;
using cli_test::RunCalc;
using Args = std::vector<std::string>;

const Args kForceExample = {"force", "--q", "10", "--fn", "10", "--f", "5", "--force", "1", "--mass", "1"};
const char kForceExampleText[] =
    "Phase Angle \n (Displacement lags Force)\n\n =    0.0666 rad \n =      3.81 deg\n"
    "\n"
    "Response \n\n Displacement =\t     0.337 mm \n Velocity =\t    0.0106 m/sec \n Acceleration =\t     0.333 "
    "m/sec^2\n"
    "\n"
    "Transfer Magnitude kx/F \n\n =      1.33 \n"
    "\n"
    "Transmitted Force Ratio  Ft/F \n =       1.33 \n";

const Args kBaseExample = {"base", "--q", "10", "--fn", "100", "--f", "50", "--accel", "1"};
const char kBaseExampleText[] =
    "Acceleration Phase Angle \n (Response lags Input)\n\n =    0.0166 rad \n =     0.952 deg\n"
    "\n"
    "Response \n\n Acceleration =\t      1.33 G \n Velocity =\t      1.64 in/sec \n Displacement =\t   0.00521 inches\n"
    "\n"
    "Acceleration Transmissibility \nMagnitude \n\n =      1.33 \n";

const char kForceExampleJson[] =
    "{\"succeeded\":true,\"report\":{"
    "\"phaseText\":\"Phase Angle \\r\\n (Displacement lags Force)\\r\\n\\r\\n =    0.0666 rad \\r\\n =      3.81 deg\","
    "\"responseText\":\"Response \\r\\n\\r\\n Displacement =\\t     0.337 mm \\r\\n Velocity =\\t    0.0106 m/sec "
    "\\r\\n Acceleration =\\t     0.333 m/sec^2\","
    "\"magnitudeText\":\"Transfer Magnitude kx/F \\r\\n\\r\\n =      1.33 \","
    "\"hasForceRatio\":true,"
    "\"forceRatioText\":\"Transmitted Force Ratio  Ft/F \\r\\n =       1.33 \"}}\n";

TEST(SingleCommand, PrintsTheWorkedExamplesWithTerminalLineBreaksAndBlankLinesBetweenTexts) {
  for (const auto& [args, text] : {std::pair{kForceExample, kForceExampleText}, {kBaseExample, kBaseExampleText}}) {
    const auto result = RunCalc(args);
    EXPECT_EQ(result.exitStatus, 0) << args[0];
    EXPECT_EQ(result.out, text);
    EXPECT_EQ(result.err, "");
  }
}

TEST(SingleCommand, UnitNamesChooseTheFormsUnitsAndLabels) {
  struct Case {
    Args args;
    std::string responseLines;
  };
  const Case cases[] = {
      {{"force", "--q", "5", "--fn", "20", "--f", "25", "--force", "10", "--force-unit", "lbf", "--mass", "50",
        "--mass-unit", "lbm"},
       " Displacement =\t   0.00794 inches \n Velocity =\t      1.25 in/sec \n Acceleration =\t     0.508 G"},
      // 50 lbm expressed in slugs gives the same response.
      {{"force", "--q", "5", "--fn", "20", "--f", "25", "--force", "10", "--force-unit", "lbf", "--mass",
        "1.5542430836", "--mass-unit", "slugs"},
       " Displacement =\t   0.00794 inches \n Velocity =\t      1.25 in/sec \n Acceleration =\t     0.508 G"},
      {{"force", "--q", "10", "--fn", "10", "--f", "5", "--force", "1", "--force-unit", "N", "--mass", "1",
        "--mass-unit", "lbm"},
       " Displacement =\t    0.0292 inches \n Velocity =\t     0.919 in/sec \n Acceleration =\t    0.0748 G"},
      {{"force", "--q", "10", "--fn", "10", "--f", "5", "--force", "1", "--force-unit", "lbf", "--mass", "1",
        "--mass-unit", "kg"},
       " Displacement =\t       1.5 mm \n Velocity =\t    0.0471 m/sec \n Acceleration =\t      1.48 m/sec^2"},
      {{"base", "--q", "10", "--fn", "10", "--f", "10", "--accel", "9.81", "--accel-unit", "m/sec^2"},
       " Acceleration =\t      98.6 m/sec^2 \n Velocity =\t      1.57 m/sec \n Displacement =\t        25 mm"},
      {{"base", "--q", "10", "--fn", "100", "--f", "200", "--accel", "1", "--accel-unit", "ft/sec^2"},
       " Acceleration =\t     0.339 ft/sec^2 \n Velocity =\t   0.00324 in/sec \n Displacement =\t  2.58e-06 inches"},
      {{"base", "--q", "0.5", "--fn", "100", "--f", "100", "--accel", "1", "--accel-unit", "in/sec^2"},
       " Acceleration =\t      1.12 in/sec^2 \n Velocity =\t   0.00178 in/sec \n Displacement =\t  2.83e-06 inches"},
      {{"base", "--q", "10", "--fn", "100", "--f", "50", "--accel", "1", "--accel-unit", "G"},
       " Acceleration =\t      1.33 G \n Velocity =\t      1.64 in/sec \n Displacement =\t   0.00521 inches"},
  };
  for (const Case& c : cases) {
    const auto result = RunCalc(c.args);
    EXPECT_EQ(result.exitStatus, 0) << c.responseLines;
    EXPECT_NE(result.out.find("Response \n\n" + c.responseLines + "\n\n"), std::string::npos) << result.out;
  }
}

TEST(SingleCommand, ValuesAreHandedToTheCoreAsTyped) {
  // Surrounding blanks, signs, exponents and a bare point are still wholly numbers.
  const auto same = RunCalc({"force", "--q", " 10 ", "--fn", "1e1", "--f", "5.", "--force", "+1", "--mass", "1.0"});
  EXPECT_EQ(same.exitStatus, 0) << same.err;
  EXPECT_EQ(same.out, kForceExampleText);

  // A negative mass is a value, not an option, and is not validated.
  const auto negative = RunCalc({"force", "--q", "10", "--fn", "10", "--f", "5", "--force", "1", "--mass", "-1"});
  EXPECT_EQ(negative.exitStatus, 0) << negative.err;
  EXPECT_NE(negative.out.find(" Displacement =\t    -0.337 mm \n"), std::string::npos) << negative.out;
}

TEST(SingleCommand, ValidationFailurePrintsTheCoresMessageOnStderrAndExits1) {
  struct Case {
    Args args;
    std::string message;
  };
  const Case cases[] = {
      {{"force", "--q", "0.4999", "--fn", "10", "--f", "5", "--force", "1", "--mass", "1"},
       "Error:  Q must be > 0.5\n"},
      {{"force", "--q", "-3", "--fn", "10", "--f", "5", "--force", "1", "--mass", "1"}, "Error:  Q must be > 0.5\n"},
      {{"base", "--q", "10", "--fn", "9e-51", "--f", "0", "--accel", "0"}, "Error:  natural frequency must be > 0.\n"},
      {{"base", "--q", "10", "--fn", "10", "--f", "0", "--accel", "1"}, "Error:  excitation frequency must be > 0.\n"},
      {{"force", "--q", "10", "--fn", "10", "--f", "5", "--force", "0", "--mass", "1"}, "Error:  force must be > 0.\n"},
      {{"base", "--q", "10", "--fn", "10", "--f", "5", "--accel", "-1"}, "Error:  base excitation must be > 0.\n"},
  };
  for (const Case& c : cases) {
    const auto result = RunCalc(c.args);
    EXPECT_EQ(result.exitStatus, 1) << c.message;
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "");
  }
}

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
    for (std::size_t i = 1; i + 1 < args.size(); i += 2)
      if (args[i] == c.option) args[i + 1] = c.value;
    const auto result = RunCalc(args);
    EXPECT_EQ(result.exitStatus, 2) << c.option << " " << c.value;
    EXPECT_NE(result.err.find(c.option + ": '" + c.value + "' is not a number"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  const auto accel = RunCalc({"base", "--q", "10", "--fn", "10", "--f", "5", "--accel", "-inf"});
  EXPECT_EQ(accel.exitStatus, 2);
  EXPECT_NE(accel.err.find("--accel: "), std::string::npos) << accel.err;
}

TEST(SingleCommand, OtherUsageErrorsExit2) {
  struct Case {
    Args args;
    std::string named;
  };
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
  Args args = kForceExample;
  args.push_back("--json");
  const auto success = RunCalc(args);
  EXPECT_EQ(success.exitStatus, 0);
  EXPECT_EQ(success.out, kForceExampleJson);

  const auto failure = RunCalc({"base", "--q", "0.4", "--fn", "10", "--f", "5", "--accel", "1", "--json"});
  EXPECT_EQ(failure.exitStatus, 1);
  EXPECT_EQ(failure.out, "{\"succeeded\":false,\"errorText\":\"Error:  Q must be > 0.5\"}\n");
  EXPECT_EQ(failure.err, "Error:  Q must be > 0.5\n");
}

TEST(SingleCommand, HelpForEachSubcommandAndVersion) {
  struct Case {
    Args args;
    std::vector<std::string> mentions;
  };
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
  EXPECT_EQ(version.out, "1.1\n");
}

TEST(SingleCommand, CommaLocaleChangesNeitherReadingNorPrinting) {
  ProcessInput german;
  german.environment = {"LC_ALL=de_DE.UTF-8"};
  const auto result =
      RunCalc({"force", "--q", "10.0", "--fn", "10", "--f", "5", "--force", "1", "--mass", "1"}, german);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.out, kForceExampleText);
  EXPECT_EQ(
      RunCalc({"force", "--q", "2,5", "--fn", "10", "--f", "5", "--force", "1", "--mass", "1"}, german).exitStatus, 2);
}

TEST(SingleCommand, OutputThatCannotBeWrittenIsAFailure) {
  ProcessInput full;
  full.stdoutPath = "/dev/full";
  const auto result = RunCalc(kForceExample, full);
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_NE(result.err.find("error writing standard output"), std::string::npos) << result.err;
}

}  // namespace
