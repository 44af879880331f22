// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_outcome.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "calc/response.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace cli {
namespace {

// What each byte below 0x80 becomes inside a string literal: itself, its
// short escape, or \u00xx for the other control characters. Eight bytes an
// entry, so that it is copied whole and the length says how much of it counts.
struct Escaped {
  char bytes[7];
  unsigned char length;
};

constexpr std::array<Escaped, 128> kAscii = [] {
  std::array<Escaped, 128> table{};
  constexpr char kHex[] = "0123456789abcdef";
  for (int c = 0; c < 128; ++c) {
    if (c < 0x20)
      table[c] = {{'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xf]}, 6};
    else
      table[c] = {{static_cast<char>(c)}, 1};
  }
  const auto shortEscape = [&](char c, char letter) { table[c] = {{'\\', letter}, 2}; };
  shortEscape('\b', 'b');
  shortEscape('\t', 't');
  shortEscape('\n', 'n');
  shortEscape('\f', 'f');
  shortEscape('\r', 'r');
  shortEscape('"', '"');
  shortEscape('\\', '\\');
  return table;
}();

// A character of a result format as a string literal holds it; ASCII only.
constexpr std::string_view JsonForm(char c) {
  const Escaped& escaped = kAscii.at(static_cast<unsigned char>(c));
  return {escaped.bytes, escaped.length};
}

constexpr calc::ResultFormats kJsonResultFormats = calc::MakeResultFormats(JsonForm);

// The most a byte of text becomes, and how far past it an entry is copied.
constexpr std::size_t kMostPerByte = 6;
constexpr std::size_t kCopied = sizeof(Escaped);

char* WriteAscii(char* at, unsigned char c) {
  std::memcpy(at, &kAscii[c], kCopied);
  return at + kAscii[c].length;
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

// Writes the bytes at s that are not written as they are: an escape, or a
// UTF-8 sequence whole or, when broken, U+FFFD for the bytes that began it
// (the byte that broke it starts afresh).
char* WriteSpecial(char* at, const unsigned char*& s, const unsigned char* end) {
  if (*s < 0x80) return WriteAscii(at, *s++);
  std::size_t valid = 0;
  if (const std::size_t length = SequenceLength(s, end, valid); length > 0) {
    std::memcpy(at, s, length);
    s += length;
    return at + length;
  }
  s += valid;
  std::memcpy(at, "\xef\xbf\xbd", 3);
  return at + 3;
}

#ifdef __SSE2__
constexpr std::ptrdiff_t kBlock = 16;

// Of sixteen bytes, one bit each for those not written as they are: below
// 0x20, '"', '\\', or beyond ASCII (below 0x20 when read as signed).
unsigned SpecialBytes(__m128i bytes) {
  const __m128i special =
      _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)),
                   _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
  return static_cast<unsigned>(_mm_movemask_epi8(special));
}
#endif

// Writes text escaped; at has room for kMostPerByte bytes per byte and
// kCopied more.
char* WriteEscaped(char* at, std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = s + text.size();
#ifdef __SSE2__
  // A block is copied whole, then each escape in it is written in place and
  // the rest of the block copied again after it; two blocks must be there, as
  // that copy reaches into the next.
  while (end - s >= 2 * kBlock) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), bytes);
    int done = 0;  // the bytes of the block written
    bool beyondAscii = false;
    for (unsigned special = SpecialBytes(bytes); special != 0; special &= special - 1) {
      const int next = std::countr_zero(special);
      at += next - done;  // the plain bytes before it are in place
      done = next;
      // A UTF-8 sequence may run into the next block: the block ends there.
      beyondAscii = s[next] >= 0x80;
      if (beyondAscii) break;
      at = WriteAscii(at, s[next]);
      done = next + 1;
      std::memcpy(at, s + done, kBlock);
    }
    if (beyondAscii) {
      s += done;
      at = WriteSpecial(at, s, end);
    } else {
      at += kBlock - done;
      s += kBlock;
    }
  }
#endif
  while (s < end) at = *s < 0x80 ? WriteAscii(at, *s++) : WriteSpecial(at, s, end);
  return at;
}

template <class Append>
std::string Text(Append append) {
  TextBuffer out;
  append(out);
  return out.Take();
}

// The report object around the texts, each text's key written as it starts;
// the texts come in the report's order.
class ReportJsonWriter final : public calc::ReportWriter {
 public:
  explicit ReportJsonWriter(TextBuffer& out) : out_(out) {}

  char* Room(calc::ReportText which, std::size_t most) override {
    static constexpr std::string_view kKeys[] = {
        R"({"succeeded":true,"report":{"phaseText":")",
        R"(","responseText":")",
        R"(","magnitudeText":")",
        R"(","hasForceRatio":true,"forceRatioText":")",
    };
    const std::string_view key = kKeys[static_cast<int>(which)];
    hasForceRatio_ = which == calc::ReportText::ForceRatio;
    char* at = out_.Room(key.size() + most);
    std::memcpy(at, key.data(), key.size());
    return at + key.size();
  }
  void EndAt(char* end) override { out_.EndAt(end); }

  // A text escaped as it is written.
  void WriteEscaped(calc::ReportText which, std::string_view text) {
    EndAt(cli::WriteEscaped(Room(which, kMostPerByte * text.size() + kCopied), text));
  }

  // The end of the last text and of the object.
  void Finish() { out_.Append(hasForceRatio_ ? R"("}})" : R"(","hasForceRatio":false,"forceRatioText":""}})"); }

 private:
  TextBuffer& out_;
  bool hasForceRatio_ = false;
};

void AppendErrorTextJson(TextBuffer& out, std::string_view message) {
  out.Append(R"({"succeeded":false,"errorText":)");
  AppendJsonString(out, message);
  out.Append('}');
}

}  // namespace

void AppendJsonString(TextBuffer& out, std::string_view text) {
  char* at = out.Room(2 + kMostPerByte * text.size() + kCopied);
  *at++ = '"';
  at = WriteEscaped(at, text);
  *at++ = '"';
  out.EndAt(at);
}

void AppendOutcomeJson(TextBuffer& out, const calc::CalculationOutcome& outcome) {
  if (!outcome.succeeded) return AppendErrorTextJson(out, outcome.errorText);
  const calc::ResponseReport& report = outcome.report;
  ReportJsonWriter writer(out);
  writer.WriteEscaped(calc::ReportText::Phase, report.phaseText);
  writer.WriteEscaped(calc::ReportText::Response, report.responseText);
  writer.WriteEscaped(calc::ReportText::Magnitude, report.magnitudeText);
  if (report.hasForceRatio) writer.WriteEscaped(calc::ReportText::ForceRatio, report.forceRatioText);
  writer.Finish();
}

void AppendResponseJson(TextBuffer& out, const calc::ResponseRequest& request) {
  ReportJsonWriter writer(out);
  if (const char* failure = calc::WriteResponse(request, kJsonResultFormats, writer))
    return AppendErrorTextJson(out, failure);
  writer.Finish();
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
