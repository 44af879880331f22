// resonax-calc batch: one output line per input line, in order, whatever the
// input holds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_process.h"

namespace {

using cli_test::ProcessInput;
using cli_test::RunCalc;
using cli_test::TempFile;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const char kForceLine[] = R"({"excitation":0,"qText":"10","naturalFrequencyText":"10","excitationFrequencyText":"5",)"
                          R"("amplitudeText":"1","massText":"1","amplitudeUnit":0,"massUnit":0})";
const char kForceOutcome[] =
    R"({"succeeded":true,"report":{"phaseText":"Phase Angle \r\n (Displacement lags Force)\r\n\r\n =    0.0666 rad )"
    R"(\r\n =      3.81 deg","responseText":"Response \r\n\r\n Displacement =\t     0.337 mm \r\n Velocity =\t    )"
    R"(0.0106 m/sec \r\n Acceleration =\t     0.333 m/sec^2","magnitudeText":"Transfer Magnitude kx/F \r\n\r\n =   )"
    R"(   1.33 ","hasForceRatio":true,"forceRatioText":"Transmitted Force Ratio  Ft/F \r\n =       1.33 "}})";

// Base excitation in in/sec^2, with the mass unit the form leaves unselected.
const char kBaseLine[] = R"({"excitation":1,"qText":"10","naturalFrequencyText":"100","excitationFrequencyText":"50",)"
                         R"("amplitudeText":"1","amplitudeUnit":3,"massUnit":-1})";
const char kBaseOutcome[] =
    R"({"succeeded":true,"report":{"phaseText":"Acceleration Phase Angle \r\n (Response lags Input)\r\n\r\n =    )"
    R"(0.0166 rad \r\n =     0.952 deg","responseText":"Response \r\n\r\n Acceleration =\t      1.33 in/sec^2 \r\n )"
    R"(Velocity =\t   0.00424 in/sec \r\n Displacement =\t  1.35e-05 inches","magnitudeText":"Acceleration )"
    R"(Transmissibility \r\nMagnitude \r\n\r\n =      1.33 ","hasForceRatio":false,"forceRatioText":""}})";

std::string InputError(const std::string& message) {
  return R"({"succeeded":false,"inputError":")" + message + R"("})";
}

TEST(BatchCommand, EveryInputLineYieldsOneOutputLineInOrder) {
  struct Line {
    std::string input, output, error;  // error: the message on stderr, if any
  };
  const std::vector<Line> lines = {
      {kForceLine, kForceOutcome, ""},
      {"", InputError("line 2: blank line"), "line 2: blank line"},
      {R"({"qText":"10",)", InputError("line 3: not valid JSON (error at byte 15)"),
       "line 3: not valid JSON (error at byte 15)"},
      {kBaseLine, kBaseOutcome, ""},
      {R"(["qText","10"])", InputError("line 5: not a JSON object"), "line 5: not a JSON object"},
      {R"({"qtext":"10"})", InputError(R"(line 6: unknown key \"qtext\")"), R"(line 6: unknown key "qtext")"},
      {R"({"qText":10})", InputError(R"(line 7: \"qText\" must be a string)"), R"(line 7: "qText" must be a string)"},
      {R"({"massUnit":1.0})", InputError(R"(line 8: \"massUnit\" must be an integer)"),
       R"(line 8: "massUnit" must be an integer)"},
      {R"({"excitation":2})",
       InputError(R"(line 9: \"excitation\" 2 is out of range: 0 (applied force) or 1 (base excitation))"),
       R"(line 9: "excitation" 2 is out of range: 0 (applied force) or 1 (base excitation))"},
      {R"({"amplitudeUnit":3})",
       InputError(R"(line 10: \"amplitudeUnit\" 3 is out of range: 0 (N) or 1 (lbf) for an applied force)"),
       R"(line 10: "amplitudeUnit" 3 is out of range: 0 (N) or 1 (lbf) for an applied force)"},
      {R"({"excitation":0,"massUnit":-1})",
       InputError(R"(line 11: \"massUnit\" -1 is out of range: 0 (kg), 1 (lbm) or 2 (slugs) for an applied force)"),
       R"(line 11: "massUnit" -1 is out of range: 0 (kg), 1 (lbm) or 2 (slugs) for an applied force)"},
      {R"({"qText":"1","qText":"10"})", InputError(R"(line 12: duplicate key \"qText\")"),
       R"(line 12: duplicate key "qText")"},
      {R"({"massUnit":1e999})", InputError("line 13: a number is out of the range of a double"),
       "line 13: a number is out of the range of a double"},
      // Valid requests the core refuses are outcomes, not input errors; missing texts are empty.
      {R"({})", R"({"succeeded":false,"errorText":"Error:  Q must be > 0.5"})", ""},
      {R"({"excitation":1,"qText":"10","naturalFrequencyText":"10"})",
       R"({"succeeded":false,"errorText":"Error:  excitation frequency must be > 0."})", ""},
      {kForceLine, kForceOutcome, ""},  // last line, without a line break
  };
  std::string input, expectedErr;
  std::vector<std::string> expectedOut;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    input += lines[i].input + (i + 1 < lines.size() ? "\n" : "");
    expectedOut.push_back(lines[i].output);
    if (!lines[i].error.empty()) expectedErr += lines[i].error + "\n";
  }
  const TempFile file(input);
  const auto result = RunCalc({"batch", file.path()});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(Lines(result.out), expectedOut);
  EXPECT_EQ(result.err, expectedErr);
}

TEST(BatchCommand, GoodLinesFromStandardInputExit0) {
  ProcessInput input;
  // A line ended by "\r\n" is as good as one ended by "\n".
  input.stdinText = std::string(kForceLine) + "\r\n" + kBaseLine + "\n" + R"({"qText":"0"})" + "\n";
  const auto result = RunCalc({"batch"}, input);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(Lines(result.out),
            (std::vector<std::string>{kForceOutcome, kBaseOutcome,
                                      R"({"succeeded":false,"errorText":"Error:  Q must be > 0.5"})"}));
  EXPECT_EQ(result.err, "");

  const auto empty = RunCalc({"batch"});
  EXPECT_EQ(empty.exitStatus, 0);
  EXPECT_EQ(empty.out, "");
}

TEST(BatchCommand, BytesThatAreNotUtf8MakeOneInputErrorAndTheOutputStaysText) {
  ProcessInput input;
  input.stdinText = std::string(R"({"qText":"1)") + "\xe9" + R"("})" + "\n" + kForceLine + "\n";
  const auto result = RunCalc({"batch"}, input);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(Lines(result.out),
            (std::vector<std::string>{InputError("line 1: not valid JSON (error at byte 13)"), kForceOutcome}));
  for (unsigned char c : result.out) EXPECT_LT(c, 0x80);
}

TEST(BatchCommand, UnreadableFileIsAClearErrorExit2) {
  const auto missing = RunCalc({"batch", "/nonexistent/requests.jsonl"});
  EXPECT_EQ(missing.exitStatus, 2);
  EXPECT_EQ(missing.err, "resonax-calc: cannot open '/nonexistent/requests.jsonl': No such file or directory\n");
  EXPECT_EQ(missing.out, "");

  const auto directory = RunCalc({"batch", "/tmp"});
  EXPECT_EQ(directory.exitStatus, 2);
  EXPECT_NE(directory.err.find("error reading '/tmp'"), std::string::npos) << directory.err;
  EXPECT_EQ(directory.out, "");
}

TEST(BatchCommand, CommaLocaleChangesNothing) {
  ProcessInput input;
  input.environment = {"LC_ALL=de_DE.UTF-8"};
  input.stdinText = std::string(kBaseLine) + "\n";
  const auto result = RunCalc({"batch"}, input);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, std::string(kBaseOutcome) + "\n");
}

}  // namespace
