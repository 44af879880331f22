// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_chunk.h"

#include <cstring>
#include <exception>
#include <string_view>

#include "cli/json_outcome.h"

namespace cli {
namespace {

// Turns the lines of one chunk into answers. AnswerChunk walks the buffer and passes each line to
// AnswerLine, or straight to AnswerInputError when it is marked too long. A line ends as one JSON
// line in out; a bad one also puts its bare message in err and counts in badLines.
void AnswerInputError(BatchChunk& chunk, std::size_t number, std::string_view what) {
  const std::string message = "line " + std::to_string(number) + ": " + std::string(what);
  AppendInputErrorJson(chunk.out, message);
  chunk.out.Append('\n');
  chunk.err.Append(message);
  chunk.err.Append('\n');
  ++chunk.badLines;
}

void AnswerLine(BatchChunk& chunk, BatchLineParser& parser, std::string_view line, std::size_t number) {
  // A throw halfway through the outcome is cut back to this size, so no partial JSON precedes the
  // error answer.
  const std::size_t before = chunk.out.size();
  try {
    const BatchLine parsed = parser.Parse(line);
    if (!parsed.valid) return AnswerInputError(chunk, number, parsed.inputError);
    AppendResponseJson(chunk.out, parsed.request);
    chunk.out.Append('\n');
  } catch (const std::exception& error) {
    // Memory or anything else running out on one line costs that line only.
    chunk.out.Truncate(before);
    AnswerInputError(chunk, number, std::string("cannot be processed (") + error.what() + ")");
  }
}

}  // namespace

void AnswerChunk(BatchChunk& chunk, BatchLineParser& parser, std::size_t maxLineBytes) {
  chunk.out.Clear();
  chunk.err.Clear();
  chunk.badLines = 0;
  const char* at = chunk.bytes.data();
  // One iterator serves the whole walk, so tooLong must be in ascending order.
  auto tooLong = chunk.tooLong.begin();
  for (std::size_t i = 0; i < chunk.lines; ++i) {
    // Relies on the last line ending in "\n" too; memchr would otherwise return null.
    const auto* end = static_cast<const char*>(std::memchr(at, '\n', chunk.bytes.data() + chunk.length - at));
    const std::size_t number = chunk.firstLine + i;
    if (tooLong != chunk.tooLong.end() && *tooLong == i) {
      ++tooLong;
      AnswerInputError(chunk, number, "longer than " + std::to_string(maxLineBytes) + " bytes (see --max-line-bytes)");
    } else {
      AnswerLine(chunk, parser, {at, static_cast<std::size_t>(end - at)}, number);
    }
    at = end + 1;
  }
}

}  // namespace cli
