// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_outcome.h"

#include <array>
#include <cstdint>

namespace cli {
namespace {

// What a byte below 0x80 needs inside a string literal: 0 nothing, else the
// letter of its short escape, or 'u' for \u00xx.
constexpr std::array<char, 128> kEscapes = [] {
  std::array<char, 128> escapes{};
  for (int c = 0; c < 0x20; ++c) escapes[c] = 'u';
  escapes['\b'] = 'b';
  escapes['\t'] = 't';
  escapes['\n'] = 'n';
  escapes['\f'] = 'f';
  escapes['\r'] = 'r';
  escapes['"'] = '"';
  escapes['\\'] = '\\';
  return escapes;
}();

// The most a byte of text becomes: \u00xx.
constexpr std::size_t kMostPerByte = 6;

char* WriteEscape(char* at, char letter, unsigned char c) {
  *at++ = '\\';
  *at++ = letter;
  if (letter == 'u') {
    constexpr char kHex[] = "0123456789abcdef";
    *at++ = '0';
    *at++ = '0';
    *at++ = kHex[c >> 4];
    *at++ = kHex[c & 0xf];
  }
  return at;
}

// The length of the UTF-8 sequence that starts at s when all of it is there
// and valid (no overlong form, no surrogate, nothing above U+10FFFF);
// otherwise 0, with `valid` set to how many of its first bytes could still
// have begun one (at least 1: the lead byte).
std::size_t SequenceLength(const unsigned char* s, const unsigned char* end, std::size_t& valid) {
  const unsigned char lead = s[0];
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xbf;  // the range of the second byte
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  }
  valid = 1;
  if (length == 0) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (s + i == end) return 0;
    const unsigned char c = s[i];
    if (i == 1 ? c < low || c > high : c < 0x80 || c > 0xbf) return 0;
    ++valid;
  }
  return length;
}

char* WriteEscaped(char* at, std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = s + text.size();
  while (s < end) {
    const unsigned char c = *s;
    if (c < 0x80) {
      if (const char letter = kEscapes[c]; letter != 0)
        at = WriteEscape(at, letter, c);
      else
        *at++ = static_cast<char>(c);
      ++s;
      continue;
    }
    std::size_t valid = 0;
    if (const std::size_t length = SequenceLength(s, end, valid); length > 0) {
      for (std::size_t i = 0; i < length; ++i) *at++ = static_cast<char>(s[i]);
      s += length;
    } else {
      // The bytes that began the broken sequence become one U+FFFD; the byte
      // that broke it starts afresh.
      *at++ = '\xef';
      *at++ = '\xbf';
      *at++ = '\xbd';
      s += valid;
    }
  }
  return at;
}

template <class Append>
std::string Text(Append append) {
  TextBuffer out;
  append(out);
  return out.Take();
}

}  // namespace

void AppendJsonString(TextBuffer& out, std::string_view text) {
  char* at = out.Room(2 + kMostPerByte * text.size());
  *at++ = '"';
  at = WriteEscaped(at, text);
  *at++ = '"';
  out.EndAt(at);
}

void AppendOutcomeJson(TextBuffer& out, const calc::CalculationOutcome& outcome) {
  if (!outcome.succeeded) {
    out.Append(R"({"succeeded":false,"errorText":)");
    AppendJsonString(out, outcome.errorText);
    out.Append('}');
    return;
  }
  const calc::ResponseReport& report = outcome.report;
  out.Append(R"({"succeeded":true,"report":{"phaseText":)");
  AppendJsonString(out, report.phaseText);
  out.Append(R"(,"responseText":)");
  AppendJsonString(out, report.responseText);
  out.Append(R"(,"magnitudeText":)");
  AppendJsonString(out, report.magnitudeText);
  out.Append(report.hasForceRatio ? R"(,"hasForceRatio":true,"forceRatioText":)"
                                  : R"(,"hasForceRatio":false,"forceRatioText":)");
  AppendJsonString(out, report.forceRatioText);
  out.Append("}}");
}

std::string OutcomeJsonText(const calc::CalculationOutcome& outcome) {
  return Text([&](TextBuffer& out) { AppendOutcomeJson(out, outcome); });
}

void AppendInputErrorJson(TextBuffer& out, std::string_view message) {
  out.Append(R"({"succeeded":false,"inputError":)");
  AppendJsonString(out, message);
  out.Append('}');
}

std::string InputErrorJsonText(std::string_view message) {
  return Text([&](TextBuffer& out) { AppendInputErrorJson(out, message); });
}

std::string JsonStringLiteral(std::string_view text) {
  return Text([&](TextBuffer& out) { AppendJsonString(out, text); });
}

}  // namespace cli
