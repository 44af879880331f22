// SPDX-License-Identifier: GPL-3.0-or-later
// The fast reader of batch lines against the diagnosing one, whose answers
// (messages, byte positions, values) are the batch's: on the awkward lines
// and on many lines made by damaging good ones. The JSON strings written
// against nlohmann's, whose output the batch's used to be, invalid UTF-8
// included; the outcomes the core writes straight into the batch's buffer
// against those of its records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "cli/batch_line_diagnosis.h"
#include "cli/batch_request.h"
#include "calc/response.h"
#include "cli/json_outcome.h"

namespace {

void ExpectSameAnswer(const std::string& line) {
  const cli::BatchLine fast = cli::ParseBatchLine(line), diagnosed = cli::DiagnoseBatchLine(line);
  SCOPED_TRACE(::testing::PrintToString(line));
  ASSERT_EQ(fast.valid, diagnosed.valid) << diagnosed.inputError;
  ASSERT_EQ(fast.inputError, diagnosed.inputError);
  const calc::ResponseRequest &a = fast.request, &b = diagnosed.request;
  EXPECT_EQ(a.excitation, b.excitation);
  EXPECT_EQ(a.qText, b.qText);
  EXPECT_EQ(a.naturalFrequencyText, b.naturalFrequencyText);
  EXPECT_EQ(a.excitationFrequencyText, b.excitationFrequencyText);
  EXPECT_EQ(a.amplitudeText, b.amplitudeText);
  EXPECT_EQ(a.massText, b.massText);
  EXPECT_EQ(a.amplitudeUnit, b.amplitudeUnit);
  EXPECT_EQ(a.massUnit, b.massUnit);
}

const std::string kForceLine =
    R"({"excitation":0,"qText":"7.5","naturalFrequencyText":"12.5","excitationFrequencyText":"9",)"
    R"("amplitudeText":"2.5","massText":"1.75","amplitudeUnit":1,"massUnit":2})";
const std::string kBaseLine =
    R"({"excitation":1,"qText":"0.75","naturalFrequencyText":"100.5",)"
    R"("excitationFrequencyText":"50.25","amplitudeText":"1.5","amplitudeUnit":3,"massUnit":-1})";

TEST(BatchLineReaders, AgreeOnAwkwardLines) {
  const std::vector<std::string> lines = {
      kForceLine,
      kBaseLine,
      "{}",
      " {} ",
      "{}\r",
      "\t{ }\t",
      "",
      " ",
      "\r",
      "x",
      "[]",
      "null",
      "1",
      R"("a")",
      "\xEF\xBB\xBF{}",
      "\xEF\xBB\xBF" + kForceLine,
      "\xEF\xBB{}",
      // Trailing content, a second object, unclosed and superfluous brackets.
      R"({"qText":"1"} x)",
      R"({"qText":"1"}})",
      "{} {}",
      "{}{}",
      R"({"qText":"1"]})",
      R"({"qText":"1")",
      "{",
      R"({"qText":"1",})",
      R"({,"qText":"1"})",
      R"({"qText":"1" "massText":"2"})",
      R"({"qText":"1";"x":1})",
      R"({"qText" "1"})",
      R"({qText:"1"})",
      "{'qText':'1'}",
      // Escapes: surrogates whole and broken, escaped keys, NUL escaped and raw.
      R"({"qText":"\u00e9 \ud83d\ude00"})",
      R"({"qText":"\ud800"})",
      R"({"qText":"\udc00"})",
      R"({"qText":"\ud800\u0041"})",
      R"({"qText":"\ud800\udbff"})",
      R"({"qText":"\u12"})",
      R"({"qText":"\x"})",
      R"({"qText":"\/\b\f\n\r\t\"\\"})",
      R"({"q\u0054ext":"2"})",
      R"({"q\u0074ext":"2"})",
      R"({"qText":"\u0000"})",
      std::string(R"({"qText":"1)") + '\0' + R"("})",
      std::string("{}") + '\0',
      std::string(1, '\0'),
      "{\"qText\":\"a\x01\"}",
      "{\"qText\":\"a\x7f\"}",
      "{\"qText\":\"\xc3\xa9\"}",
      "{\"qText\":\"\xe9\"}",
      "{\"qText\":\"\xed\xa0\x80\"}",
      "{\"qText\":\"\xf4\x90\x80\x80\"}",
      "{\"qText\":\"\xc0\xaf\"}",
      "{\"\xc3\xa9\":1}",
      "{\"qText\":\"1\"}\xe9",
      // Numbers: every form an index can take, and out of range.
      R"({"excitation":01})",
      R"({"excitation":-0})",
      R"({"excitation":-01})",
      R"({"excitation":+1})",
      R"({"excitation":1.0})",
      R"({"excitation":1e0})",
      R"({"excitation":1E2})",
      R"({"excitation":.5})",
      R"({"excitation":-})",
      R"({"excitation":1x})",
      R"({"excitation":1 })",
      R"({"excitation":2})",
      R"({"excitation":-1})",
      R"({"excitation":9223372036854775807})",
      R"({"excitation":9223372036854775808})",
      R"({"excitation":18446744073709551615})",
      R"({"excitation":18446744073709551616})",
      R"({"excitation":-9223372036854775808})",
      R"({"excitation":-9223372036854775809})",
      R"({"excitation":99999999999999999999999})",
      R"({"massUnit":1e999})",
      R"({"massUnit":-1e999})",
      R"({"massUnit":1e-999})",
      R"({"x":[1e999]})",
      R"({"massUnit":1,"x":1e999})",
      R"({"amplitudeUnit":3})",
      R"({"excitation":1,"amplitudeUnit":3,"massUnit":-1})",
      R"({"excitation":0,"massUnit":-1})",
      R"({"excitation":1,"massUnit":3})",
      R"({"excitation":1,"massUnit":-2})",
      // Types, unknown and duplicate keys, nested values.
      R"({"qText":10})",
      R"({"qText":null})",
      R"({"qText":true})",
      R"({"qText":["1"]})",
      R"({"qText":{"a":1}})",
      R"({"massUnit":"1"})",
      R"({"massUnit":false})",
      R"({"massUnit":[1]})",
      R"({"qtext":"10"})",
      R"({"":1})",
      R"({"qText":"1","qText":"10"})",
      R"({"massUnit":1,"massUnit":1})",
      R"({"x":{"qText":1,"qText":2}})",
      R"({"x":[[[[[[]]]]]]})",
      R"({"qText":"1","x":1,"qText":"2"})",
      R"({"qText":"1","qText":2})",
      std::string(100000, '[') + std::string(100000, ']'),
      R"({"qText":")" + std::string(70000, '7') + R"("})",
  };
  for (const std::string& line : lines) ExpectSameAnswer(line);
}

// Good lines damaged in every place: a byte replaced by one that matters to
// JSON, removed, or doubled.
TEST(BatchLineReaders, AgreeOnDamagedLines) {
  const std::string bytes[] = {"\"",   "\\",   "{",    "}",    "[",    "]",    ",",
                               ":",    "0",    "-",    ".",    "e",    " ",    "\t",
                               "\x01", "\x7f", "\x80", "\xc3", "\xe9", "\xff", std::string(1, '\0'),
                               "u",    "n",    "\\u"};
  for (const std::string& good : {kForceLine, kBaseLine, std::string(R"({"qText":"\u00e9\n","massUnit":-0})")}) {
    for (std::size_t at = 0; at < good.size(); ++at) {
      for (const std::string& byte : bytes) ExpectSameAnswer(good.substr(0, at) + byte + good.substr(at + 1));
      ExpectSameAnswer(good.substr(0, at) + good.substr(at + 1));
      ExpectSameAnswer(good.substr(0, at + 1) + good.substr(at));
    }
  }
}

std::string NlohmannLiteral(const std::string& text) {
  using Json = nlohmann::json;
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Random texts of the bytes that matter to the writer (controls, quotes,
// every kind of UTF-8 lead and continuation), short and long enough for the
// writer's blocks, with broken sequences at every place in a block.
TEST(JsonString, WritesWhatNlohmannWrites) {
  const std::string alphabet =
      std::string("\x00\x01\x08\t\n\x0c\r\x1f \"\\/aZ~\x7f", 16) +
      "\x80\x8f\x90\x9f\xa0\xbf\xc0\xc1\xc2\xdf\xe0\xe1\xec\xed\xee\xef\xf0\xf1\xf3\xf4\xf5\xff";
  std::mt19937 random(13);
  for (int i = 0; i < 200000; ++i) {
    std::string text(random() % 80, ' ');
    // Mostly plain, so that blocks without anything to escape occur too.
    for (char& c : text)
      c = random() % 4 == 0 ? alphabet[random() % alphabet.size()] : static_cast<char>('a' + random() % 26);
    ASSERT_EQ(cli::JsonStringLiteral(text), NlohmannLiteral(text)) << ::testing::PrintToString(text);
  }
  for (const std::string& text :
       {std::string(), std::string("\xe2\x82\xac\xf0\x9f\x98\x80 ok"), std::string(40, '\xe9'), std::string(33, '\r')})
    EXPECT_EQ(cli::JsonStringLiteral(text), NlohmannLiteral(text)) << ::testing::PrintToString(text);
}

// Every unit of both excitations, numbers of every kind, each failure; the
// texts' own characters are escaped by the compiler, the labels and numbers
// not at all, so every label must be one that needs no escape.
TEST(OutcomeJson, WrittenByTheCoreIsTheRecordsOwn) {
  const std::vector<std::vector<std::string>> texts = {{"7.5", "12.5", "9", "2.5", "1.75"},
                                                       {"0.5", "1", "1", "1e-40", "1e300"},
                                                       {"1e300", "1e-300", "1e300", "1e300", "1e-300"},
                                                       {"0.4", "1", "1", "1", "1"},
                                                       {"1", "0", "1", "1", "1"},
                                                       {"1", "1", "0", "1", "1"},
                                                       {"1", "1", "1", "0", "1"},
                                                       {"2", "3", "4", "5", "0"}};
  cli::TextBuffer out;
  for (const calc::ExcitationKind excitation :
       {calc::ExcitationKind::AppliedForce, calc::ExcitationKind::BaseExcitation})
    for (int amplitudeUnit = 0; amplitudeUnit < 4; ++amplitudeUnit)
      for (int massUnit = -1; massUnit < 3; ++massUnit)
        for (const std::vector<std::string>& t : texts) {
          if (excitation == calc::ExcitationKind::AppliedForce && (amplitudeUnit > 1 || massUnit < 0)) continue;
          const calc::ResponseRequest request{excitation, t[0], t[1], t[2], t[3], t[4], amplitudeUnit, massUnit};
          out.Clear();
          cli::AppendResponseJson(out, request);
          ASSERT_EQ(out.view(), cli::OutcomeJsonText(calc::CalculateResponse(request)))
              << static_cast<int>(excitation) << " " << amplitudeUnit << " " << massUnit << " " << t[0];
        }
}

}  // namespace
