// SPDX-License-Identifier: GPL-3.0-or-later
// resonax-calc batch: one output line per input line, in order, whatever the
// input holds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calc/response.h"
#include "tests/support/request_builder.h"
#include "tests/cli/expected_output.h"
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

// Every field with a value of its own, so that fields swapped would show.
const char kForceLine[] =
    R"({"excitation":0,"qText":"7.5","naturalFrequencyText":"12.5","excitationFrequencyText":"9",)"
    R"("amplitudeText":"2.5","massText":"1.75","amplitudeUnit":1,"massUnit":2})";
const calc::ResponseRequest kForceRequest =
    calc::testing::AppliedForce("7.5", "12.5", "9", "2.5", "1.75", calc::ForceUnit::Lbf, calc::MassUnit::Slugs);

// Base excitation in in/sec^2, with the mass unit the form leaves unselected.
const char kBaseLine[] = R"({"excitation":1,"qText":"0.75","naturalFrequencyText":"100.5",)"
                         R"("excitationFrequencyText":"50.25","amplitudeText":"1.5","amplitudeUnit":3,"massUnit":-1})";
const calc::ResponseRequest kBaseRequest = [] {
  calc::ResponseRequest request =
      calc::testing::BaseExcitation("0.75", "100.5", "50.25", "1.5", calc::AccelUnit::InchesPerSec2);
  request.massUnit = -1;
  return request;
}();

// The line the core's outcome for the request is written as.
std::string Outcome(const calc::ResponseRequest& request) {
  return cli_test::ExpectedJson(calc::CalculateResponse(request));
}

std::string InputError(const std::string& message) {
  return R"({"succeeded":false,"inputError":")" + message + R"("})";
}

TEST(BatchCommand, EveryInputLineYieldsOneOutputLineInOrder) {
  struct Line {
    std::string input, output, error;  // error: the message on stderr, if any
  };
  const std::vector<Line> lines = {
      {kForceLine, Outcome(kForceRequest), ""},
      {"", InputError("line 2: blank line"), "line 2: blank line"},
      {R"({"qText":"10",)", InputError("line 3: not valid JSON (error at byte 15)"),
       "line 3: not valid JSON (error at byte 15)"},
      {kBaseLine, Outcome(kBaseRequest), ""},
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
      // The parser would stop at a NUL byte, taking the first object for the whole line.
      {std::string(R"({"qText":"1"})") + '\0' + R"({"this is":"not json at all")",
       InputError("line 16: not valid JSON (a NUL byte at byte 14)"),
       "line 16: not valid JSON (a NUL byte at byte 14)"},
      {std::string(R"({"qText":"1)") + '\0' + R"("})", InputError("line 17: not valid JSON (a NUL byte at byte 12)"),
       "line 17: not valid JSON (a NUL byte at byte 12)"},
      {kForceLine, Outcome(kForceRequest), ""},  // last line, without a line break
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
  // "-" names standard input, as for other tools.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"batch"}, {"batch", "-"}}) {
    const auto result = RunCalc(args, input);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(Lines(result.out),
              (std::vector<std::string>{Outcome(kForceRequest), Outcome(kBaseRequest),
                                        R"({"succeeded":false,"errorText":"Error:  Q must be > 0.5"})"}));
    EXPECT_EQ(result.err, "");
  }

  const auto empty = RunCalc({"batch"});
  EXPECT_EQ(empty.exitStatus, 0);
  EXPECT_EQ(empty.out, "");
}

TEST(BatchCommand, BytesThatAreNotUtf8MakeOneInputErrorAndTheOutputStaysText) {
  ProcessInput input;
  input.stdinText = std::string(R"({"qText":"1)") + "\xe9" + R"("})" + "\n" + kForceLine + "\n";
  const auto result = RunCalc({"batch"}, input);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(Lines(result.out), (std::vector<std::string>{InputError("line 1: not valid JSON (error at byte 13)"),
                                                         Outcome(kForceRequest)}));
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

// The command runs in the user's locale; the decimal fractions of the texts
// still read as the core reads them, and the messages stay as they are.
TEST(BatchCommand, CommaLocaleChangesNothing) {
  ProcessInput input;
  input.environment = {"LC_ALL=de_DE.UTF-8"};
  input.stdinText = std::string(kForceLine) + "\n" + kBaseLine + "\n";
  const auto result = RunCalc({"batch"}, input);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, Outcome(kForceRequest) + "\n" + Outcome(kBaseRequest) + "\n");

  const auto missing = RunCalc({"batch", "/nonexistent/requests.jsonl"}, input);
  EXPECT_EQ(missing.err, "resonax-calc: cannot open '/nonexistent/requests.jsonl': No such file or directory\n");
}

}  // namespace
