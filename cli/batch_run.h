// SPDX-License-Identifier: GPL-3.0-or-later
// The batch loop: JSON Lines of requests in, one JSON line of outcome out for
// every line read, in order, until the input ends or the output fails.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

namespace cli {

// The longest line a batch reads unless told otherwise: 8 MiB, far beyond any
// request, well within memory.
inline constexpr std::size_t kDefaultMaxLineBytes = std::size_t{8} << 20;

struct BatchSettings {
  std::size_t maxLineBytes = kDefaultMaxLineBytes;
  // Flush the output after every line (for a terminal watching the results
  // come); otherwise it stays buffered.
  bool flushEachLine = false;
};

struct BatchSummary {
  std::size_t lines = 0;     // lines read, each answered by one output line
  std::size_t badLines = 0;  // lines answered with an inputError
  bool readFailed = false;   // the input broke off with a read error
  bool writeFailed = false;  // the output failed; the loop stopped there
};

// The answer to one line, N counting from 1: the outcome, or for a line that
// is not a request (a NUL byte, bad JSON, more bytes than the limit, anything
// that cannot be processed) {"succeeded":false,"inputError":"line N: …"}, with
// the message also in inputError. Whatever the line holds, it gets its answer.
struct LineAnswer {
  std::string json;        // without a line break
  std::string inputError;  // empty for a request
};
LineAnswer AnswerLine(std::string_view line, std::size_t number);
LineAnswer AnswerTooLongLine(std::size_t number, std::size_t maxLineBytes);

// Each bad line's message is also written to err, and the loop goes on. The
// loop stops at the first failure of out: nothing more is computed for an
// output that is gone.
BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchSettings& settings);

}  // namespace cli
